#pragma once

#include "runtime/state/Constants.h"

/// The player's four currencies. Nothing here saves or tells the screens.
namespace game {

Amount balance(Currency currency);
bool canAfford(Price price);

/// Takes the price. When the player cannot afford it, takes nothing and gives false.
[[nodiscard]] bool spend(Price price);

/// A balance stops growing at `kMaxAmount`.
void earn(Currency currency, Amount amount);
void earn(const Bundle& bundle);

}  // namespace game
