#pragma once

#include "engine/anim/Skeleton.h"
#include "engine/scene/Node.h"

namespace engine {

/// A node that plays the movements of a skeleton. Stepping only moves its clock and reports what the clock passes,
/// each event exactly once at any time scale; bones are posed when it is drawn or asked for one.
class Armature : public Node {
public:
    /// The name of a loaded skeletal animation, such as "nest3".
    explicit Armature(const std::string& name);

    /// Starts a movement from its beginning. It loops when its data says so, else it ends holding its last pose.
    void play(std::string_view movement);
    /// The name of the movement played last.
    const std::string& movement() const;

    /// The listeners may play another movement or remove the armature.
    std::function<void(const std::string& event)> onFrameEvent;
    std::function<void(const std::string& movement)> onLoopComplete;
    std::function<void(const std::string& movement)> onComplete;

    /// In the armature's own space, before its scale and mirroring.
    Vec2 bonePosition(std::string_view bone) const { return boneTransform(bone).origin; }
    /// Degrees clockwise, in the same space.
    double boneAngle(std::string_view bone) const;
    /// Shows another frame, anchored alike, in place of the bone's first picture.
    void setSkin(std::string_view bone, Frame frame);

protected:
    void update(double dt) override;
    void draw(Canvas& canvas, const Transform& toScreen, double opacity) override;

private:
    struct Posed {
        Transform transform;
        double opacity = 1;
        int display = 0;
    };

    /// One entry for each track of the movement.
    std::vector<Posed> pose() const;
    Transform boneTransform(std::string_view bone) const;

    std::shared_ptr<const Skeleton> skeleton_;
    std::map<int, Frame> skins_;
    const Skeleton::Movement* movement_ = nullptr;
    double time_ = 0;
    std::size_t nextEvent_ = 0;
    bool playing_ = false;
    unsigned plays_ = 0;
};

}  // namespace engine
