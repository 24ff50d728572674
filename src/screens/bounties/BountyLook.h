#pragma once

#include <string>

#include "runtime/tables/Currency.h"

/// The colours and the name by which the bounty screens tell the four currencies apart.
namespace game {

/// The frame of the currency's card, at rest or lit.
std::string bountyCardFrame(Currency currency, bool lit = false);
/// The frame of the medallion under a reward's picture.
std::string bountyMedallionFrame(Currency currency);
/// The key of the currency's name.
std::string currencyNameKey(Currency currency);

}  // namespace game
