/*
 * Routes one finger's touch through a list of listeners that lasts until the touch ends or is
 * cancelled. The start gathers the reachable nodes in drawing order and asks them in reverse, and
 * later events go only to those that claimed the touch.
 */
#include "engine/scene/TouchDispatcher.h"

namespace engine {
namespace {

/// The nodes that a touch at `point` can reach, in drawing order.
void collect(Node& node, Vec2 point, std::vector<Handle<Node>>& reachable) {
    if (!node.isVisible() || (node.clips() && !node.covers(point))) return;
    const auto& children = node.children();
    auto child = children.begin();
    // Needs children sorted by z. Children at -1, 0 and 2 give the order -1, this node, 0, 2.
    for (; child != children.end() && (*child)->z() < 0; ++child) collect(**child, point, reachable);
    reachable.emplace_back(node);
    for (; child != children.end(); ++child) collect(**child, point, reachable);
}

}  // namespace

int TouchDispatcher::addGate(std::function<bool(Vec2)> swallows) {
    gates_[++lastGate_] = std::move(swallows);
    return lastGate_;
}

void TouchDispatcher::began(Node& root, Vec2 point) {
    cancel();
    for (const auto& [handle, swallows] : gates_)
        if (swallows(point)) return;

    std::vector<Handle<Node>> reachable;
    collect(root, point, reachable);
    const Node* swallower = nullptr;
    for (auto candidate = reachable.rbegin(); candidate != reachable.rend(); ++candidate) {
        Node* node = candidate->get();
        if (!node) continue;
        // Once a node has swallowed the touch, only scrollers that contain it are still asked.
        if (swallower && !(swallower->isInside(*node) && dynamic_cast<Scroller*>(node))) continue;
        const Claim claim = node->touchBegan(point);
        if (claim != Claim::none) listeners_.push_back(*candidate);
        if (claim == Claim::swallow && !swallower) swallower = node;
    }
}

void TouchDispatcher::moved(Vec2 point) {
    for (const Handle<Node>& listener : std::vector(listeners_))
        if (listener) listener->touchMoved(point);

    for (const Handle<Node>& outer : std::vector(listeners_)) {
        const auto* scroller = dynamic_cast<Scroller*>(outer.get());
        if (!scroller || !scroller->isDragging()) continue;
        // The slot is emptied before the call, so the cancelled node hears no later event of this
        // touch.
        for (Handle<Node>& inner : listeners_)
            if (inner && outer && inner->isInside(*outer)) std::exchange(inner, {})->touchCancelled();
    }
}

void TouchDispatcher::ended(Vec2 point) {
    // Emptying the list first means that a handler which starts or cancels a touch meets a fresh
    // list.
    for (const Handle<Node>& listener : std::exchange(listeners_, {})) {
        if (!listener) continue;
        if (listener->isShown()) {
            listener->touchEnded(point);
        } else {
            listener->touchCancelled();
        }
    }
}

void TouchDispatcher::cancel() {
    for (const Handle<Node>& listener : std::exchange(listeners_, {}))
        if (listener) listener->touchCancelled();
}

}  // namespace engine
