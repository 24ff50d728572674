#pragma once

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/storage/Resources.h"
#include "runtime/UsingEngine.h"

/// The language packs as files, for the checks of their content.
namespace game {

using LanguagePack = std::map<std::string, std::string>;

inline LanguagePack readPack(const std::string& mark) {
    return readJsonResource("language/lan_package_" + mark + ".json");
}

/// The keys that the pack's file gives more than once. Read as a map, the pack would silently keep one text of each.
inline std::vector<std::string> repeatedKeys(const std::string& mark) {
    using Event = nlohmann::json::parse_event_t;
    std::ifstream file(resourcePath("language/lan_package_" + mark + ".json"));
    std::set<std::string> seen;
    std::vector<std::string> repeated;
    [[maybe_unused]] const nlohmann::json whole =
        nlohmann::json::parse(file, [&](int depth, Event event, const nlohmann::json& parsed) {
            if (depth == 1 && event == Event::key && !seen.insert(parsed.get<std::string>()).second)
                repeated.push_back(parsed.get<std::string>());
            return true;
        });
    return repeated;
}

inline const LanguagePack& english() {
    static const LanguagePack pack = readPack("en");
    return pack;
}

/// The letters of a text's placeholders, in order.
inline std::string placeholdersOf(const std::string& text) {
    std::string letters;
    for (std::size_t at = text.find('%'); at != std::string::npos; at = text.find('%', at + 1)) letters += text[at + 1];
    return letters;
}

}  // namespace game
