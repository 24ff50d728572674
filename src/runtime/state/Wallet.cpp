/*
 * Reads and changes the four balances in the shared player state. Every function reaches its
 * balance through `purse`, which alone maps a currency to its field.
 */
#include "runtime/state/Wallet.h"

#include <algorithm>

#include "runtime/state/PlayerState.h"

namespace game {
namespace {

Amount& purse(Currency currency) {
    switch (currency) {
        case Currency::ticket: return player().g_swap_ticket;
        case Currency::key: return player().g_key;
        case Currency::diamond: return player().g_diamond;
        case Currency::gold: break;
    }
    return player().g_gold;
}

}  // namespace

Amount balance(Currency currency) {
    return purse(currency);
}

bool canAfford(Price price) {
    return price.amount <= balance(price.currency);
}

bool spend(Price price) {
    // A negative price would pass the affordability test and add money, so it is refused first.
    if (price.amount < 0 || !canAfford(price)) return false;
    purse(price.currency) -= price.amount;
    return true;
}

void earn(Currency currency, Amount amount) {
    Amount& held = purse(currency);
    // The gain is limited before it is added: from a balance within `kMaxAmount` the sum is at
    // most 2^54, far from overflowing. A negative gain counts as 0.
    held = std::min(held + std::clamp<Amount>(amount, 0, kMaxAmount), kMaxAmount);
}

void earn(const Bundle& bundle) {
    earn(Currency::diamond, bundle.diamond);
    earn(Currency::gold, bundle.gold);
    earn(Currency::key, bundle.key);
    earn(Currency::ticket, bundle.ticket);
}

}  // namespace game
