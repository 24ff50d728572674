/*
 * Turns currencies, races, types and team slots into names of picture frames, and puts backing and
 * emblem on a medallion. Cards and medallions read a currency's numbers from one table, while
 * races and types work theirs out from their own number.
 */
#include "runtime/ui/Emblems.h"

#include <array>

#include "runtime/tables/Language.h"

namespace game {
namespace {

/// The numbers of the frames that wear a currency's colour.
struct CurrencyLook {
    int card, medallion;
};

CurrencyLook lookOf(Currency currency) {
    // The enum's number picks the entry, so the order here must follow `Currency`; `at` throws for
    // a number above 3.
    constexpr std::array<CurrencyLook, 4> kLooks{{{1, 1}, {3, 4}, {2, 2}, {4, 5}}};  // Ticket, key, diamond, gold.
    return kLooks.at(static_cast<std::size_t>(currency));
}

void showMedallion(Image& medallion, int backing, const std::string& emblem) {
    medallion.setVisible(true);
    medallion.setFrame(fmt::format("xyn{}.png", backing));
    medallion.get<Image>("img").setFrame(emblem);
}

}  // namespace

const std::string& currencyTitle(Currency currency) {
    return getLanguageText(fmt::format("money_{}", currencyName(currency)));
}

std::string currencyCard(Currency currency, bool lit) {
    // A card number of 4 gives "bfg4.png" at rest and "bfg4b.png" lit.
    return fmt::format("bfg{}{}.png", lookOf(currency).card, lit ? "b" : "");
}

void showCurrency(Image& medallion, Currency currency) {
    showMedallion(medallion, lookOf(currency).medallion, currencyIcon(currency));
}

/// Races lie on the odd medallions, types on the even ones.
void showRaceAndType(const Node& card, int race, int type) {
    // Race 2 lies on "xyn3.png" and type 2 on "xyn4.png", so the two never share a backing.
    showMedallion(card.get<Image>("race"), 2 * race - 1, fmt::format("racebz{}.png", race));
    showMedallion(card.get<Image>("type"), 2 * type, fmt::format("typebz{}.png", type));
}

std::string slotEmblem(SlotType type) {
    return fmt::format("yqbz{}.png", static_cast<int>(type));
}

std::string slotStandard(const TeamSlot& slot) {
    return fmt::format("yq{}.png", slot.yq);
}

}  // namespace game
