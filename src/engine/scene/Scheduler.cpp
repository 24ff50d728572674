/*
 * Calls the enlisted nodes in order and drops those whose `advance` answers false. Each node keeps
 * its own index in the list, so leaving takes no search.
 */
#include "engine/scene/Scheduler.h"

#include "engine/scene/Node.h"

namespace engine {

void Scheduler::step(double dt) {
    ++stepCount_;
    // By index: nodes enlist while others advance.
    for (std::size_t i = 0; i < nodes_.size(); ++i)
        if (Node* node = nodes_[i]; node && !node->advance(dt, stepCount_)) forget(*node);

    // Leaving only blanks a slot, so indices hold during the loop; closing the gaps here shifts
    // nodes, hence the renumbering.
    std::erase(nodes_, nullptr);
    for (std::size_t i = 0; i < nodes_.size(); ++i) nodes_[i]->schedulerSlot_ = static_cast<int>(i);
}

void Scheduler::enlist(Node& node) {
    if (node.schedulerSlot_ >= 0) return;
    node.schedulerSlot_ = static_cast<int>(nodes_.size());
    nodes_.push_back(&node);
}

void Scheduler::forget(Node& node) {
    nodes_[std::exchange(node.schedulerSlot_, -1)] = nullptr;
}

void Scheduler::stopAllActions(const Node& except) {
    for (Node* node : nodes_)
        if (node && node != &except) node->stopAllActions();
}

}  // namespace engine
