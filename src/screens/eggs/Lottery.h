#pragma once

#include "runtime/rules/Units.h"
#include "runtime/tables/MenuRows.h"

/// What an egg holds, what it costs and what comes out of it. Nothing here saves or tells the screens.
namespace game {

/// The outcome of one draw.
struct eggPrize {
    UnitRef unit;
    std::optional<Amount> exp;  ///< What a unit that the player owns already gets instead.
};

/// Its soldiers and bosses, then its castles, then its item skills.
std::vector<UnitRef> contentsOf(const EggRow& egg);

/// Draws among the contents by their weights, leaving out the item skills that the player owns. Changes nothing.
eggPrize lottery(const EggRow& egg);

enum class EggPayment { freeDraw, price, refused, nothingLeft };

/// Takes a free draw when there is one and else the price; nothing when the player has neither, nor when every
/// candidate of the egg is an item skill that the player owns already.
[[nodiscard]] EggPayment payFor(const EggRow& egg);

void award(const eggPrize& prize);

}  // namespace game
