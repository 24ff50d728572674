#include "runtime/ui/EventManageSystem.h"

#include <list>

namespace game {
namespace {

struct Listener {
    Handle<Node> node;
    std::function<void(RefreshEvent)> hear;
};

/// A list, whose entries stay in place while listeners append to it.
std::list<Listener> listeners;

/// Counts the deliveries under way. Only when none is may the list lose entries.
struct Delivery {
    static inline int depth = 0;

    Delivery() { ++depth; }
    Delivery(const Delivery&) = delete;
    Delivery& operator=(const Delivery&) = delete;
    ~Delivery() {
        if (--depth == 0) listeners.remove_if([](const Listener& listener) { return !listener.node; });
    }
};

}  // namespace

void EventManageSystem::addNode(Node& node, std::function<void(RefreshEvent)> eventListener) {
    listeners.push_back({node, std::move(eventListener)});
}

void EventManageSystem::sendEvent(RefreshEvent event) {
    const Delivery delivery;
    for (const Listener& listener : listeners)
        if (listener.node) listener.hear(event);
}

void EventManageSystem::sendEvent(std::initializer_list<RefreshEvent> events) {
    for (const RefreshEvent event : events) sendEvent(event);
}

}  // namespace game
