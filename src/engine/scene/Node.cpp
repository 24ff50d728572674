/*
 * Keeps the scene tree, passes life events down it, draws it and advances each node's actions.
 * Callbacks may change the tree at almost any point, so flags are set before callbacks run, walks
 * use a copy of the child list, and stopped actions are only marked until `advance` sweeps them.
 * Removal leaves a null in the parent's list, which `children()` closes, sorting if needed, when
 * it is next read. The director's graveyard keeps removed nodes in memory until the step ends.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Director.h"

namespace engine {

Node::~Node() {
    if (alive_) *alive_ = false;
    // A node without a slot skips the lookup, so it can be destroyed when no director is running.
    if (schedulerSlot_ >= 0) director().scheduler().forget(*this);
}

// ---- The tree

void Node::adopt(std::unique_ptr<Node> child) {
    static std::uint64_t arrivals = 0;
    Node& added = *child;
    added.parent_ = this;
    added.arrival_ = ++arrivals;
    // Equal z keeps the list sorted, as the newcomer has the highest arrival number. After a gap
    // there is no z to compare, so the list counts as unsorted.
    if (!children_.empty() && (!children_.back() || children_.back()->z_ > added.z_)) childrenSorted_ = false;
    added.place_ = children_.size();
    children_.push_back(std::move(child));

    // A child added to a removed node is destroyed at once but still owned, so the reference that
    // `addChild` returns stays valid.
    if (removed_) return added.destroy();
    if (onStage_) added.enter();
    if (transitionFinished_) added.finishTransition();
}

void Node::removeFromParent() {
    if (removed_ || !parent_) return;
    // Set before the callbacks, so that a second removal from within `onExit` or `onDestroy`
    // returns at once.
    removed_ = true;
    exit();
    destroy();
    // Looked up only now: the callbacks above may have caused the list to be closed up, which
    // changes `place_`.
    std::unique_ptr<Node>& place = parent_->children_[place_];
    if (place.get() != this) fail("a node lost its place among its parent's children");
    director().bury(std::move(place));
    ++parent_->gaps_;
}

void Node::removeAllChildren() {
    forEachChild([](Node& child) { child.removeFromParent(); });
}

const std::vector<std::unique_ptr<Node>>& Node::children() const {
    if (gaps_ > 0 || !childrenSorted_) closeGaps();
    return children_;
}

void Node::closeGaps() const {
    std::erase(children_, nullptr);
    gaps_ = 0;
    // The sort is not stable, so the unique arrival number settles ties in z.
    if (!std::exchange(childrenSorted_, true))
        std::ranges::sort(children_, {}, [](const auto& child) { return std::pair(child->z_, child->arrival_); });
    for (std::size_t place = 0; place < children_.size(); ++place) children_[place]->place_ = place;
}

/// Walks a copy of the list, as `visit` may change it.
template <class Visit>
void Node::forEachChild(Visit visit) {
    // The pointers outlast a removal during the walk because the graveyard holds the nodes.
    // Removed ones are still visited, so the visitors must check their state.
    std::vector<Node*> present;
    const auto& children = this->children();
    present.reserve(children.size());
    for (const auto& child : children) present.push_back(child.get());
    for (Node* child : present) visit(*child);
}

bool Node::isInside(const Node& ancestor) const {
    return parent_ && (parent_ == &ancestor || parent_->isInside(ancestor));
}

std::string Node::path() const {
    const std::string above = parent_ ? parent_->path() : "";
    // A root "hud", a nameless child and its child "ok" give "hud/ok".
    return above.empty() || name_.empty() ? above + name_ : above + "/" + name_;
}

Node* Node::find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    // The first child of that name settles the search: if it lacks the rest of the path, no other
    // child is tried.
    for (const auto& child : children())
        if (child->name_ == first)
            return slash == std::string_view::npos ? child.get() : child->find(path.substr(slash + 1));
    // A child without a name has no place in paths.
    for (const auto& child : children())
        if (Node* found = child->name_.empty() ? child->find(path) : nullptr) return found;
    return nullptr;
}

void Node::failToGet(std::string_view path) const {
    fail("widget \"{}\" under \"{}\" is {}", path, this->path(), find(path) ? "of another kind" : "missing");
}

std::shared_ptr<const bool> Node::lifeSign() const {
    // Made on first demand; a sign first asked for after removal reads false from the start.
    if (!alive_) alive_ = std::make_shared<bool>(!removed_);
    return alive_;
}

// ---- Life

void Node::enter() {
    if (onStage_ || removed_) return;
    // Set before `onEnter`, so that children added there enter through `adopt`; the walk below
    // then passes over them.
    onStage_ = true;
    onEnter();
    forEachChild([](Node& child) { child.enter(); });
}

void Node::finishTransition() {
    if (transitionFinished_ || !onStage_) return;
    transitionFinished_ = true;
    forEachChild([](Node& child) { child.finishTransition(); });
    // Children finish before their parent, and one of them may have taken this node off the stage.
    if (onStage_) onEnterTransitionFinish();
}

void Node::exit() {
    if (!onStage_) return;
    onStage_ = transitionFinished_ = false;
    forEachChild([](Node& child) { child.exit(); });
    onExit();
}

void Node::destroy() {
    removed_ = true;
    forEachChild([](Node& child) {
        if (!child.removed_) child.destroy();
    });
    // Runs before the life sign is cleared, so handles obtained earlier can still reach the node
    // inside it.
    onDestroy();
    stopAllActions();
    if (alive_) *alive_ = false;
}

// ---- Place and look

void Node::setZ(int z) {
    if (std::exchange(z_, z) != z && parent_) parent_->childrenSorted_ = false;
}

bool Node::isShown() const {
    return onStage_ && visible_ && (!parent_ || parent_->isShown());
}

Rect Node::box() const {
    const Size extent = size();
    return {0, 0, extent.width, extent.height};
}

Transform Node::toParentTransform() const {
    const Size extent = size();
    // With a size of 100 by 40 and an anchor of (0.5, 0.5), the box moves by (-50, -20) first, so
    // scale and rotation turn about the anchor.
    return Transform::place(position_, rotation_, scale_)
        .shifted({-anchor_.x * extent.width, -anchor_.y * extent.height});
}

Transform Node::toScreenTransform() const {
    return parent_ ? parent_->toScreenTransform() * toParentTransform() : toParentTransform();
}

void Node::visit(Canvas& canvas, const Transform& parent, double opacity) {
    if (!visible_ || opacity_ <= 0) return;
    Transform toScreen = parent * toParentTransform();
    // The offset keeps the centre still: at 0.9, a width of 100 is drawn from 5 to 95.
    if (drawScale_ != 1)
        toScreen = toScreen * Transform::place(size().center() * (1 - drawScale_), 0, {drawScale_, drawScale_});
    opacity *= opacity_ / kOpaque;
    const auto& sorted = children();
    if (sorted.empty()) return draw(canvas, toScreen, opacity);

    // The clip is an upright rectangle, so a rotated node clips to the bounds around its box. It
    // also holds for the node's own picture, but only when there are children.
    if (clips_) canvas.pushClip(toScreen.bounds(box()));
    auto child = sorted.begin();
    for (; child != sorted.end() && (*child)->z_ < 0; ++child) (*child)->visit(canvas, toScreen, opacity);
    draw(canvas, toScreen, opacity);
    while (child != sorted.end()) {
        if (groupsByTexture_) canvas.beginGroup();
        // Takes one run of equal z at a time, so grouping by texture never mixes layers: z values
        // 0, 0, 2 make two groups.
        for (const int z = (*child)->z_; child != sorted.end() && (*child)->z_ == z; ++child)
            (*child)->visit(canvas, toScreen, opacity);
        if (groupsByTexture_) canvas.endGroup();
    }
    if (clips_) canvas.popClip();
}

Claim Node::touchBegan(Vec2 point) {
    return solid_ && covers(point) ? Claim::swallow : Claim::none;
}

// ---- Time

void Node::run(Action action, int tag) {
    if (removed_) return;
    Scheduler& scheduler = director().scheduler();
    // The step number makes `advance` pass over an action in the step that started it.
    actions_.push_back(std::make_unique<Running>(std::move(action), tag, scheduler.stepCount()));
    scheduler.enlist(*this);
}

void Node::restart(int tag, Action action) {
    stop(tag);
    run(std::move(action), tag);
}

void Node::after(double seconds, std::function<void()> function, int tag) {
    run(sequence(delay(seconds), call(std::move(function))), tag);
}

void Node::every(double seconds, std::function<void()> function, int tag) {
    run(repeatingCall(seconds, std::move(function)), tag);
}

void Node::stop(int tag) {
    // Only marks them, as one may be running right now. `kNoTag` matches every untagged action.
    for (const auto& running : actions_)
        if (running->tag == tag) running->stopped = true;
}

void Node::stopAllActions() {
    for (const auto& running : actions_) running->stopped = true;
}

bool Node::isRunning(int tag) const {
    return std::ranges::any_of(actions_,
                               [tag](const auto& running) { return running->tag == tag && !running->stopped; });
}

void Node::startUpdates() {
    Scheduler& scheduler = director().scheduler();
    updates_ = true;
    updatesSince_ = scheduler.stepCount();
    scheduler.enlist(*this);
}

bool Node::advance(double dt, std::uint64_t step) {
    const auto ticking = [this] { return onStage_ && !paused_; };
    // By index: an action may start others.
    for (std::size_t i = 0; i < actions_.size() && ticking(); ++i) {
        // The reference survives growth of the list, since each entry is allocated on its own.
        Running& running = *actions_[i];
        if (running.stopped || running.startStep == step) continue;
        if (running.action->advance({*this, running.stopped}, dt)) running.stopped = true;
    }
    if (updates_ && updatesSince_ != step && ticking()) update(dt);
    std::erase_if(actions_, [](const auto& running) { return running->stopped; });
    // A paused node with work left stays enlisted, so `resume` needs only to clear a flag.
    return !removed_ && (updates_ || !actions_.empty());
}

}  // namespace engine
