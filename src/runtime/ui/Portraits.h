#pragma once

#include "runtime/rules/Units.h"
#include "runtime/ui/Widgets.h"

/// The portrait card, for every layer that shows one. The screens own its script and register it here, so that the
/// battle's result panels can use it too.
namespace game {

/// What a card shows.
struct PortraitArgs {
    UnitRef unit;
    std::optional<int> index;      ///< The team slot that it is shown for, whose assist grid decides its status.
    int lv = 0;                    ///< An enemy's level.
    std::optional<int> addEnergy;  ///< Won in the tower.
    bool flag = false;             ///< In a candidate list: it is offered for the slot itself, not for an assist cell.
    bool hideName = false;
    bool isFigure = false;  ///< The unit alone, without its owner's level, energy, status or badge.
    bool isEnemy = false;
    std::function<void()> event;  ///< Makes the card a button.
};

using PortraitScript = std::function<void(Node& card, PortraitArgs args)>;

void registerPortraitScript(PortraitScript script);

/// Fills a "gui/node_head" widget, anew if it was filled before.
void applyPortraitScript(Node& card, PortraitArgs args);

/// Lays a new, filled card over a placeholder.
Widget& placePortrait(const Node& placeholder, PortraitArgs args, ScaleOf scale = ScaleOf::placeholder);

}  // namespace game
