#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/UsingEngine.h"

namespace game {

/// Money, experience or score.
using Amount = std::int64_t;

/// Up to here a double holds every whole number, so amounts pass through the formulas unharmed.
inline constexpr Amount kMaxAmount = Amount{1} << 53;

/// The whole part of a formula's result, kept within `kMaxAmount` either way.
Amount toAmount(double value);

/// The values are the code digits of the price columns and of the currency pictures.
enum class Currency { ticket = 0, key = 1, diamond = 2, gold = 3 };

struct Price {
    Currency currency = Currency::gold;
    Amount amount = 0;
};

/// "gold", "diamond", "key" or "ticket".
std::string_view currencyName(Currency currency);
std::optional<Currency> currencyNamed(std::string_view name);

/// The sprite frame that marks an amount of the currency.
std::string currencyIcon(Currency currency);

}  // namespace game
