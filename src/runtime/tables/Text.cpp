/*
 * Splits text and converts between text and numbers, without regard to the system's locale.
 * Parsing is strict and reports failure as an empty optional; toNumberSafe turns that into 0.
 */
#include "runtime/tables/Text.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace game {

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    while (!text.empty()) {
        // An empty separator would be found at position 0 forever, so the whole text becomes one
        // piece.
        const std::size_t cut = separator.empty() ? text.npos : text.find(separator);
        pieces.emplace_back(text.substr(0, cut));
        if (cut == text.npos) break;
        text.remove_prefix(cut + separator.size());
    }
    return pieces;
}

bool toBool(std::string_view text) {
    return text == "true";
}

std::optional<double> parseNumber(std::string_view text) {
    double value = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    // The end check refuses "12x", and the finite check refuses "inf" and "nan", which from_chars
    // accepts.
    if (error != std::errc{} || end != last || !std::isfinite(value)) return std::nullopt;
    return value;
}

double toNumberSafe(std::string_view text) {
    return parseNumber(text).value_or(0);
}

std::string numberText(double value) {
    std::string text = fmt::format("{:.4f}", value);
    // The search stops at the point at the latest, so 100 keeps its zeros: "100.0000" becomes
    // "100." and then "100". A tiny negative such as -0.00001 ends as "-0", which is shown as "0".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text == "-0" ? "0" : text;
}

}  // namespace game
