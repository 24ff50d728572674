#pragma once

#include <initializer_list>

#include "engine/scene/Node.h"
#include "runtime/UsingEngine.h"

namespace game {

enum class RefreshEvent {
    updateAttr,         ///< Currencies or the player's level changed.
    updateData,         ///< A unit's level, experience, energy or place in the team changed.
    unitActivate,       ///< A unit was unlocked or upgraded.
    updateAssistGuide,  ///< An assist grid changed.
};

/// The refresh bus, by which whatever changes the player's state tells the open screens to redraw.
///
/// Delivery is immediate and in order of registration. A listener stays until its node is removed, hidden or not. It
/// may send, register and remove nodes, its own included; one that it registers hears the event under way too.
class EventManageSystem {
public:
    static void addNode(Node& node, std::function<void(RefreshEvent)> eventListener);
    /// For a screen or script that has an `eventListener` of its own.
    template <std::derived_from<Node> Listener>
    static void addNode(Listener& node) {
        addNode(node, [&node](RefreshEvent name) { node.eventListener(name); });
    }

    static void sendEvent(RefreshEvent event);
    /// One after another.
    static void sendEvent(std::initializer_list<RefreshEvent> events);
};

}  // namespace game
