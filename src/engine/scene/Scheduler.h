#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Node;

/// Advances the nodes that have actions or updates, in the order in which they came to need it. The many still nodes
/// of a scene cost nothing.
class Scheduler {
public:
    void step(double dt);
    std::uint64_t stepCount() const { return stepCount_; }

    void enlist(Node& node);
    void forget(Node& node);
    /// Stops every action of every node but one.
    void stopAllActions(const Node& except);

private:
    std::vector<Node*> nodes_;  ///< Null where a node has left since the last step.
    std::uint64_t stepCount_ = 0;
};

}  // namespace engine
