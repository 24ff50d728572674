/*
 * Converts nested JSON maps to a compact text and back. Writing recurses through the objects,
 * while reading walks the text once with a stack of open maps. Types are not kept: the number 20
 * is written as "20" and comes back as a string.
 */
#include "runtime/state/TableText.h"

#include <nlohmann/json.hpp>

namespace game {

using nlohmann::json;

std::string tableConvertString(const json& map) {
    if (map.is_string()) return map.get<std::string>();
    if (!map.is_object()) return map.dump();
    std::string text;
    for (const auto& [key, value] : map.items()) {
        if (!text.empty()) text += ',';
        // Braces go around nested maps only, never around the outermost one.
        text += key + ':' + (value.is_object() ? '{' + tableConvertString(value) + '}' : tableConvertString(value));
    }
    return text;
}

// A loop and not a recursion, so that no depth of braces can overflow the stack.
std::optional<json> stringConvertTable(std::string_view text) {
    json root = json::object();
    // The innermost open map is last. The pointers stay valid because new entries go only into
    // that map, never into one of its ancestors.
    std::vector<json*> open{&root};
    // Each piece between delimiters counts, even an empty one. In "101:{lv:1},102:{lv:2}" the
    // pieces are "101:", "lv:1", an empty one between "}" and ",", "102:" and "lv:2".
    for (int entries = 0; !text.empty(); ++entries) {
        if (entries >= kMostTableEntries) return std::nullopt;
        const std::string_view entry = text.substr(0, text.find_first_of(",{}"));
        const char delimiter = entry.size() < text.size() ? text[entry.size()] : ',';
        // The last piece may have no delimiter after it, and removing more than is left would be
        // undefined.
        text.remove_prefix(std::min(entry.size() + 1, text.size()));

        // The first colon splits key from value, so a value may contain further colons.
        const std::size_t colon = entry.find(':');
        const std::string key(entry.substr(0, colon));
        // The root counts in `open`, so eight nested braces pass and a ninth gives nothing.
        if (delimiter == '{' && std::ssize(open) > kDeepestTable) return std::nullopt;
        if (delimiter == '{')
            open.push_back(&((*open.back())[key] = json::object()));
        else if (colon != entry.npos)
            (*open.back())[key] = entry.substr(colon + 1);
        // The leaf before the brace is already stored in the map being closed. A surplus "}"
        // leaves the root open.
        if (delimiter == '}' && open.size() > 1) open.pop_back();
    }
    return root;
}

}  // namespace game
