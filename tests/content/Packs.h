#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/storage/Resources.h"
#include "runtime/Engine.h"

/// The language packs as files, for the checks of their content.
namespace game {

using LanguagePack = std::map<std::string, std::string>;

inline LanguagePack readPack(const std::string& mark) {
    return readJsonResource("language/lan_package_" + mark + ".json");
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
