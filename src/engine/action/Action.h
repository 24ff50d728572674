#pragma once

#include <memory>
#include <optional>

namespace engine {

class Node;

/// What an action sees while it runs.
struct Run {
    Node& node;
    /// Set as soon as the action is stopped or its node removed, possibly by the action's own call.
    const bool& stopped;
};

/// Something that happens to a node over time. Built by the functions of Actions.h and handed to `Node::run`.
class ActionStep {
public:
    virtual ~ActionStep() = default;

    /// Lets `dt` seconds pass. Once it has finished it gives the part of `dt` that it did not need, and is ready to
    /// run again from its start.
    virtual std::optional<double> advance(const Run& run, double dt) = 0;
};

using Action = std::unique_ptr<ActionStep>;

}  // namespace engine
