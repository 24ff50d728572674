/*
 * Finds the buttons that a touch can reach right now. The scene is walked from back to front into
 * a list of surfaces, and a button counts if no later surface covers the centre of its visible
 * part. That order is kept in the result.
 */
#include "monkey/Reach.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "engine/ui/Widget.h"

namespace game {
namespace {

/// The part of the screen in which a node keeps touches from whatever is behind it.
struct Surface {
    const Node* node;
    Rect area;
    bool isButton;
};

// Areas that lie apart give a negative size: 0 to 10 and 15 to 20 make a width of -5. addSurface
// drops these.
Rect overlap(const Rect& a, const Rect& b) {
    const double x = std::max(a.x, b.x);
    const double y = std::max(a.y, b.y);
    return {x, y, std::min(a.right(), b.right()) - x, std::min(a.top(), b.top()) - y};
}

/// Asks the node only as a plain one, which has no effect on it.
bool isModal(Node& node) {
    return node.Node::touchBegan(screenCenter()) == Claim::swallow;
}

void addSurface(Node& node, const Rect& window, std::vector<Surface>& surfaces) {
    const auto* widget = dynamic_cast<const Widget*>(&node);
    const bool isButton = widget && widget->isPressable() && widget->isEnabled();
    // A disabled button is left out, unless it swallows touches as a node.
    if (!isButton && !isModal(node)) return;
    if (const Rect area = overlap(node.screenBox(), window); area.width > 0 && area.height > 0)
        surfaces.push_back({&node, area, isButton});
}

void collect(Node& node, Rect window, std::vector<Surface>& surfaces) {
    if (!node.isVisible()) return;
    if (node.clips()) window = overlap(window, node.screenBox());
    const auto& children = node.children();
    auto child = children.begin();
    // Children below zero lie behind their parent. Stopping at the first other one relies on their
    // being sorted by z.
    for (; child != children.end() && (*child)->z() < 0; ++child) collect(**child, window, surfaces);
    addSurface(node, window, surfaces);
    for (; child != children.end(); ++child) collect(**child, window, surfaces);
}

}  // namespace

std::vector<Reachable> reachableButtons() {
    std::vector<Surface> surfaces;
    collect(*director().runningScene(), Rect::around(screenCenter(), screenSize()), surfaces);

    std::vector<Reachable> buttons;
    for (auto surface = surfaces.begin(); surface != surfaces.end(); ++surface) {
        // The area is already clipped, so a button scrolled halfway out is touched in the half
        // that shows.
        const Vec2 point = surface->area.center();
        const auto hides = [point](const Surface& front) { return front.area.contains(point); };
        if (surface->isButton && std::none_of(surface + 1, surfaces.end(), hides))
            buttons.push_back({surface->node->path(), point});
    }
    return buttons;
}

}  // namespace game
