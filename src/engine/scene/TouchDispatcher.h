#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

/// Follows the one finger. A touch that begins is shown first to the gates and then to the visible nodes from front to
/// back, until one swallows it; those that claimed it hear the rest. Scrollers around the swallowing node hear it too,
/// and take it away from that node once it becomes a drag.
class TouchDispatcher {
public:
    /// A gate sees every touch before any node does, and swallows it by answering true. Gives a handle above 0.
    int addGate(std::function<bool(Vec2)> swallows);
    void removeGate(int handle) { gates_.erase(handle); }

    void began(Node& root, Vec2 point);
    void moved(Vec2 point);
    void ended(Vec2 point);
    void cancel();

private:
    std::map<int, std::function<bool(Vec2)>> gates_;
    int lastGate_ = 0;
    std::vector<Handle<Node>> listeners_;
};

/// A node that turns drags into scrolling, also those that begin on a button within it.
class Scroller {
public:
    virtual ~Scroller() = default;
    virtual bool isDragging() const = 0;
};

}  // namespace engine
