/*
 * Converts formula results to amounts, and currencies to and from their names and pictures. The
 * enum's numeric value ties these together, as the index into the names and as the digit in the
 * picture's file name.
 */
#include "runtime/tables/Currency.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace game {
namespace {

// The order must match the values of `Currency`, in both directions of the lookup.
constexpr std::array<std::string_view, 4> kNamesByCode{"ticket", "key", "diamond", "gold"};

}  // namespace

Amount toAmount(double value) {
    constexpr auto limit = static_cast<double>(kMaxAmount);
    // NaN is caught first, since clamping would let it through to an undefined cast. The cast
    // drops the fraction towards zero: 7.9 gives 7 and -7.9 gives -7.
    return std::isnan(value) ? 0 : static_cast<Amount>(std::clamp(value, -limit, limit));
}

std::string_view currencyName(Currency currency) {
    return kNamesByCode[static_cast<std::size_t>(currency)];
}

std::optional<Currency> currencyNamed(std::string_view name) {
    const auto* found = std::ranges::find(kNamesByCode, name);
    if (found == kNamesByCode.end()) return std::nullopt;
    return static_cast<Currency>(found - kNamesByCode.begin());
}

std::string currencyIcon(Currency currency) {
    // The digit follows a fixed "dtbz1", so diamond, with value 2, gives "dtbz12.png".
    return fmt::format("dtbz1{}.png", static_cast<int>(currency));
}

}  // namespace game
