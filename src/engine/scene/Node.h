#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/action/Action.h"
#include "engine/base/Handle.h"
#include "engine/base/Transform.h"

namespace engine {

class Canvas;

inline constexpr double kOpaque = 255;
inline constexpr int kNoTag = -1;

/// A node's answer to a touch that begins.
enum class Claim {
    none,     ///< Not interested.
    watch,    ///< Hears the rest of the touch, and lets the nodes behind it have it too.
    swallow,  ///< Hears the rest of the touch, and keeps it from the nodes behind it.
};

/// A place in the scene graph. It owns its children, its actions and its timers.
///
/// Children are placed from the lower left corner of their parent's box, and a plain node's box is a point. Opacity is
/// inherited; colour is not. Removal takes effect at once (no more actions, touches or events, and handles read empty)
/// but the memory lives until the end of the step, so any callback may remove any node, its own included.
class Node {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // ---- The tree

    /// Builds a child in place. On stage, the child enters before this returns.
    template <class T = Node, class... Args>
    T& add(Args&&... args) {
        return addChild(std::make_unique<T>(std::forward<Args>(args)...));
    }
    template <class T>
    T& addChild(std::unique_ptr<T> child) {
        T& added = *child;
        adopt(std::move(child));
        // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDelete): every adopt keeps the child; the checker loses it.
        return added;
    }
    template <class T>
    T& addChild(std::unique_ptr<T> child, int z) {
        child->setZ(z);
        return addChild(std::move(child));
    }
    void removeFromParent();
    void removeAllChildren();

    Node* parent() const { return parent_; }
    /// In drawing order: rising z, ties in order of arrival. Do not add or remove children while walking it.
    const std::vector<std::unique_ptr<Node>>& children() const;
    bool isInside(const Node& ancestor) const;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    /// The names from the root down to this node, joined by "/"; nodes without a name are left out.
    std::string path() const;

    /// The node at a path of child names joined by "/", or null.
    Node* find(std::string_view path) const;
    /// As `find`, but a node that is missing or of another kind is a fault.
    template <class T = Node>
    T& get(std::string_view path) const {
        T* node = dynamic_cast<T*>(find(path));
        if (!node) failToGet(path);
        return *node;
    }
    /// The first child of that class, or null.
    template <class T>
    T* firstChild() const {
        for (const auto& child : children())
            if (T* match = dynamic_cast<T*>(child.get())) return match;
        return nullptr;
    }

    bool isOnStage() const { return onStage_; }
    bool isRemoved() const { return removed_; }
    /// What handles watch.
    std::shared_ptr<const bool> lifeSign() const;

    // ---- Place and look

    Vec2 position() const { return position_; }
    double x() const { return position_.x; }
    double y() const { return position_.y; }
    void setPosition(Vec2 position) { position_ = position; }
    Vec2 scale() const { return scale_; }
    void setScale(Vec2 scale) { scale_ = scale; }
    void setScale(double scale) { scale_ = {scale, scale}; }
    /// Degrees, clockwise.
    double rotation() const { return rotation_; }
    void setRotation(double degrees) { rotation_ = degrees; }
    /// The point of the box, in shares of its size, that stands at `position`.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    virtual Size size() const { return size_; }
    virtual void setSize(Size size) { size_ = size; }
    /// A child with a negative z is drawn behind its parent.
    int z() const { return z_; }
    void setZ(int z);
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Whether it is on stage and neither it nor an ancestor is hidden.
    bool isShown() const;
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    /// A plain tint multiplies the picture by the colour, which darkens it as much as the colour is dark: a deep
    /// colour over pale art leaves a flat silhouette. A tint that keeps light multiplies by the colour raised to full
    /// brightness (1.7 times at most), so the picture takes the colour's hue and keeps its light and shade.
    bool tintKeepsLight() const { return tintKeepsLight_; }
    void setTintKeepsLight(bool keepsLight) { tintKeepsLight_ = keepsLight; }
    double opacity() const { return opacity_; }
    void setOpacity(double opacity) { opacity_ = opacity; }
    /// Children are neither drawn nor touched outside the box.
    bool clips() const { return clips_; }
    void setClips(bool clips) { clips_ = clips; }
    /// Lets children of equal z be drawn texture by texture instead of in order of arrival, in far fewer batches.
    void setGroupsByTexture(bool groups) { groupsByTexture_ = groups; }

    Rect box() const;
    Transform toParentTransform() const;
    Transform toScreenTransform() const;
    Vec2 toScreen(Vec2 local) const { return toScreenTransform().apply(local); }
    Vec2 toLocal(Vec2 screen) const { return toScreenTransform().inverse().apply(screen); }
    /// Where the anchor stands on the screen.
    Vec2 screenPosition() const { return parent_ ? parent_->toScreen(position_) : position_; }
    Rect screenBox() const { return toScreenTransform().bounds(box()); }
    bool covers(Vec2 screen) const { return box().contains(toLocal(screen)); }

    // ---- Time. Actions advance while the node is on stage and not paused, from the step after their start.

    void run(Action action, int tag = kNoTag);
    /// Stops the actions with that tag and runs this one under it.
    void restart(int tag, Action action);
    void after(double seconds, std::function<void()> function, int tag = kNoTag);
    /// The first call comes one interval from now; at most one comes in a step.
    void every(double seconds, std::function<void()> function, int tag = kNoTag);
    void stop(int tag);
    void stopAllActions();
    bool isRunning(int tag) const;
    /// Holds this node's own actions and updates, not its children's.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }

    // ---- Touches, in screen points

    /// A solid node swallows the touches within its box that nothing in front of it has taken: a full-screen one
    /// makes a panel modal.
    void setSolid(bool solid) { solid_ = solid; }
    virtual Claim touchBegan(Vec2 point);
    virtual void touchMoved(Vec2 /*point*/) {}
    virtual void touchEnded(Vec2 /*point*/) {}
    virtual void touchCancelled() {}

    /// Draws the node and its children. `opacity` is what it inherits, 0 to 1.
    void visit(Canvas& canvas, const Transform& parent, double opacity);

protected:
    /// Parents enter before their children, and leave after them.
    virtual void onEnter() {}
    /// After the scene's fade; right after `onEnter` for a node that joins a running scene.
    virtual void onEnterTransitionFinish() {}
    virtual void onExit() {}
    /// The node has been removed for good; handles to it read empty once this returns.
    virtual void onDestroy() {}

    /// Has `update` called at every step, with the scaled time, for the rest of the node's life.
    void startUpdates();
    virtual void update(double /*dt*/) {}

    /// Draws the node's own picture. `opacity`, 0 to 1, includes its ancestors'.
    virtual void draw(Canvas& /*canvas*/, const Transform& /*toScreen*/, double /*opacity*/) {}
    /// Scales the picture of the node and its children about its centre, and nothing else: not its box for touches.
    void setDrawScale(double scale) { drawScale_ = scale; }
    virtual void adopt(std::unique_ptr<Node> child);

private:
    friend class Director;
    friend class Scheduler;

    struct Running {
        Action action;
        int tag;
        std::uint64_t startStep;
        bool stopped = false;
    };

    [[noreturn]] void failToGet(std::string_view path) const;
    /// Closes the gaps that removed children leave, and tells each child its place again.
    void closeGaps() const;
    template <class Visit>
    void forEachChild(Visit visit);
    void enter();
    void finishTransition();
    void exit();
    void destroy();
    /// Gives whether the node still needs steps.
    bool advance(double dt, std::uint64_t step);

    Vec2 position_;
    Vec2 scale_{1, 1};
    Vec2 anchor_;
    Size size_;
    double rotation_ = 0;
    double opacity_ = kOpaque;
    double drawScale_ = 1;
    int z_ = 0;
    Color color_;
    bool tintKeepsLight_ = false;

    bool visible_ = true;
    bool clips_ = false;
    bool solid_ = false;
    bool groupsByTexture_ = false;
    bool onStage_ = false;
    bool transitionFinished_ = false;
    bool removed_ = false;
    bool paused_ = false;
    bool updates_ = false;
    mutable bool childrenSorted_ = true;

    Node* parent_ = nullptr;
    std::uint64_t arrival_ = 0;
    /// Its place among its parent's children, so that leaving a layer of hundreds costs no search.
    mutable std::size_t place_ = 0;
    /// Removed children leave an empty place until the list is next read, so that many leave in one pass.
    mutable std::vector<std::unique_ptr<Node>> children_;
    mutable std::size_t gaps_ = 0;
    std::vector<std::unique_ptr<Running>> actions_;
    int schedulerSlot_ = -1;
    std::uint64_t updatesSince_ = 0;
    mutable std::shared_ptr<bool> alive_;
    std::string name_;
};

}  // namespace engine
