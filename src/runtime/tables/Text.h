#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/UsingEngine.h"

/// Cutting texts, and turning them into values and back.
namespace game {

/// Cuts at every occurrence of the separator. Empty pieces stay, except a last one: "a||b|" gives "a", "" and "b".
std::vector<std::string> Split(std::string_view text, std::string_view separator);

/// True only for "true".
bool toBool(std::string_view text);

/// The finite number that the whole text spells, if it spells one.
std::optional<double> parseNumber(std::string_view text);

/// As `parseNumber`, with 0 for a text that spells no number.
double toNumberSafe(std::string_view text);

/// A number as the player reads it: never with an exponent, and without the noise of a double's last digits.
std::string numberText(double value);

}  // namespace game
