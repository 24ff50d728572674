#pragma once

#include "engine/scene/Node.h"
#include "runtime/UsingEngine.h"

namespace game {

/// A behaviour for a layout's widget. It is an invisible child of that widget, so it lives exactly as long, and the
/// timers and bus registrations that it makes in its own name end with it. Attach one with `addScript`.
class NodeScript : public Node {
public:
    /// Fills and wires the widget. `target` is at hand from here on, not yet in the constructor.
    virtual void init() = 0;

    Node& target() const { return *parent(); }

    /// The target's descendant at that path.
    template <class T = Node>
    T& widget(std::string_view path) const {
        return target().get<T>(path);
    }
};

/// The script of that class on the widget, or null.
template <std::derived_from<NodeScript> Script>
Script* scriptOf(const Node& target) {
    return target.firstChild<Script>();
}

/// Builds a script from the arguments, puts it on the widget in place of an earlier one of its class, and runs `init`.
template <std::derived_from<NodeScript> Script, class... Args>
Script& addScript(Node& target, Args&&... args) {
    if (Script* earlier = scriptOf<Script>(target)) earlier->removeFromParent();
    Script& script = target.add<Script>(std::forward<Args>(args)...);
    static_cast<NodeScript&>(script).init();
    return script;
}

}  // namespace game
