/*
 * Finds the player's texts by key and fills in their placeholders. A lookup first settles the
 * current language mark, then takes that language's pack from a cache, reading its JSON resource
 * on first use. The mark is asked for anew on each lookup, so a change of language shows at the
 * next call without any reset.
 */
#include "runtime/tables/Language.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/storage/Resources.h"
#include "runtime/state/PlayerState.h"
#include "runtime/tables/MenuRows.h"

namespace game {
namespace {

using Pack = std::map<std::string, std::string, std::less<>>;

// Each value has to be a string; a number or a nested object fails with its key named.
Pack loadPack(const std::string& mark) {
    const nlohmann::json texts = readJsonResource("language/lan_package_" + mark + ".json");
    Pack pack;
    for (const auto& [key, text] : texts.items()) {
        if (!text.is_string()) fail("language pack {}, key {}: not a text", mark, key);
        pack.emplace(key, text.get<std::string>());
    }
    return pack;
}

/// Until the title screen has set the mark, the saved choice of language decides.
const std::string& currentMark() {
    const PlayerState& state = player();
    return state.game_language.empty() ? languageRow(state.game_language_id).mark : state.game_language;
}

const Pack& currentPack() {
    // Packs stay loaded, and inserting into a std::map moves no existing entry, so references to
    // texts stay valid after another language is loaded.
    static std::map<std::string, Pack> packs;
    const std::string& mark = currentMark();
    if (const auto loaded = packs.find(mark); loaded != packs.end()) return loaded->second;
    return packs.emplace(mark, loadPack(mark)).first->second;
}

/// The length of the placeholder with which the text begins, or 0.
std::size_t placeholderLength(std::string_view text) {
    for (const std::string_view placeholder : {"%d", "%s", "% d", "% s"})
        if (text.starts_with(placeholder)) return placeholder.size();
    return 0;
}

}  // namespace

std::string fillPlaceholders(std::string_view text, const TextValues& values) {
    std::string filled;
    // Ends when either side runs out. Only the template is scanned, so a "%d" inside an inserted
    // value stays as it is.
    for (auto value = values.begin(); value != values.end() && !text.empty();) {
        const std::size_t length = placeholderLength(text);
        if (length == 0) {
            filled += text.front();
            text.remove_prefix(1);
            continue;
        }
        // Only a number in a "d" placeholder is cut at its point: 2.5 gives "2" for "%d", " 2" for
        // "% d" and "2.5" for "%s". Words pass unchanged.
        const bool isWhole = value->isNumber && text[length - 1] == 'd';
        std::string shown = isWhole ? value->text.substr(0, value->text.find('.')) : value->text;
        if (shown == "-0") shown = "0";  // A number between -1 and 0 has no sign once it is whole.
        if (text.starts_with("% d") && !shown.starts_with('-')) filled += ' ';
        filled += shown;
        text.remove_prefix(length);
        ++value;
    }
    return filled.append(text);
}

const std::string& getLanguageText(std::string_view key) {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string missing(kMissingText);
    const Pack& pack = currentPack();
    const auto text = pack.find(key);
    return text == pack.end() ? missing : text->second;
}

std::string getLanguageText(std::string_view key, const TextValues& values) {
    return fillPlaceholders(getLanguageText(key), values);
}

bool readsRightToLeft() {
    return currentMark() == "arb";
}

}  // namespace game
