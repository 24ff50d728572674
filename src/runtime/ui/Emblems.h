#pragma once

#include "engine/ui/Image.h"
#include "runtime/state/Constants.h"

/// The marks by which every screen tells currencies, races, types and team slots apart.
namespace game {

/// In the player's language.
const std::string& currencyTitle(Currency currency);
/// The frame of a card in the currency's colour, at rest or lit.
std::string currencyCard(Currency currency, bool lit = false);
/// Marks a medallion, and the "img" on it, with the currency.
void showCurrency(Image& medallion, Currency currency);

/// Marks the card's medallions "race" and "type" in the same way.
void showRaceAndType(const Node& card, int race, int type);

/// The frame that stands for the units of such a slot.
std::string slotEmblem(SlotType type);
/// The frame of the standard that hangs behind the slot.
std::string slotStandard(const TeamSlot& slot);

}  // namespace game
