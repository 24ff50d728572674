/*
 * Turns a currency into frame names and a text key, with the picture numbers kept in one table.
 */
#include "screens/bounties/BountyLook.h"

#include <fmt/core.h>

#include <array>

namespace game {
namespace {

struct Look {
    int card, medallion;
};

Look lookOf(Currency currency) {
    // Ticket, key, diamond and gold.
    constexpr std::array<Look, 4> kLooks{{{1, 1}, {3, 4}, {2, 2}, {4, 5}}};
    // The enum's value is the index, so the rows must keep its order; `at` throws for a value past
    // 3.
    return kLooks.at(static_cast<std::size_t>(currency));
}

}  // namespace

std::string bountyCardFrame(Currency currency, bool lit) {
    // Gold, with card 4, gives "bfg4.png" at rest and "bfg4b.png" lit.
    return fmt::format("bfg{}{}.png", lookOf(currency).card, lit ? "b" : "");
}

std::string bountyMedallionFrame(Currency currency) {
    return fmt::format("xyn{}.png", lookOf(currency).medallion);
}

std::string currencyNameKey(Currency currency) {
    return fmt::format("money_{}", currencyName(currency));
}

}  // namespace game
