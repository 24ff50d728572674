#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/UsingEngine.h"
#include "runtime/tables/Text.h"

namespace game {

/// What `getLanguageText` gives for a key that the pack lacks. The help pages end at the first such line.
inline constexpr std::string_view kMissingText = "null";

/// A number or a text, for a placeholder.
struct TextValue {
    TextValue(std::convertible_to<double> auto number)
        : text(numberText(static_cast<double>(number))), isNumber(true) {}
    TextValue(std::string words) : text(std::move(words)) {}
    TextValue(const char* words) : text(words) {}

    std::string text;
    bool isNumber = false;
};
using TextValues = std::vector<TextValue>;

/// Puts the values in the places of "%d" and "%s", in order; "% d" sets a blank before a number that has no sign.
/// Everything else stays as text, and so does a placeholder that is left without a value.
std::string fillPlaceholders(std::string_view text, const TextValues& values);

/// The text of that key in the player's language.
const std::string& getLanguageText(std::string_view key);

/// The same with its placeholders filled: `getLanguageText("unlockAssist", {price, keys})`.
std::string getLanguageText(std::string_view key, const TextValues& values);

/// Whether the player's language is written from right to left.
bool readsRightToLeft();

}  // namespace game
