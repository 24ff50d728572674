#include "monkey/Inspector.h"

#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/base/Time.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Label.h"
#include "runtime/rules/Units.h"
#include "runtime/state/PlayerVariables.h"
#include "runtime/state/SaveRecord.h"
#include "runtime/state/Wallet.h"
#include "runtime/tables/Language.h"
#include "runtime/ui/layerWithEvent.h"
#include "support/ScratchFolder.h"

namespace game {
namespace {

using nlohmann::json;

/// Every screen and panel, as the end of a path that shows only with it.
const std::set<std::string> kScreens{
    // Before the map
    "billScene", "creditLayer", "guideDesLayer", "guideLayer", "gui/guide_win",
    // The map and its menu
    "worldLayer", "setLayer", "helpLayer", "wantedLayer", "wantedBranch", "captureLayer", "figureLayer",
    "figureListLayer", "shopLayer", "giftLayer", "spinner", "gui/tip",
    // The team
    "enterStageLayer", "endlessLayer", "teamLayer", "teamListLayer", "recommendLayer", "assistLayer", "armyLayer",
    "castleLayer", "castleSkill", "itemSkillLayer",
    // Battles in the story and in the tower
    "loadingLayer", "missionLayer", "upLvLayer", "gui/panel_pause/center/pause", "gui/panel_pause/center/win",
    "gui/panel_pause/center/lose", "gui/pause_challenge/center/pause", "gui/pause_challenge/center/win",
    "gui/pause_challenge/center/lose"};
const std::set<std::string> kIosScreens{"adsLayer", "gui/share"};

/// Counting up a hundred levels at once holds the mask longest.
constexpr double kLongestMaskSeconds = 15;

void checkAmounts() {
    for (const Currency currency : WANTED_TYPE)
        if (balance(currency) < 0) fail("the player has {} {}", balance(currency), currencyName(currency));
    for (const cardType type : {cardType::army, cardType::castle, cardType::skill})
        for (const auto& [ID, unit] : rosterOf(type))
            if (unit.energy < 0) fail("{} has {} energy", unitName({type, ID}), unit.energy);
}

/// Whether the word stands in the text on its own, and not inside a longer one, as "null" does in French "nulle".
bool hasWord(std::string_view text, std::string_view word) {
    const auto isLetter = [](char byte) {
        return std::isalpha(static_cast<unsigned char>(byte)) || static_cast<unsigned char>(byte) >= 0x80;
    };
    for (std::size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
        const std::size_t end = at + word.size();
        if ((at == 0 || !isLetter(text[at - 1])) && (end == text.size() || !isLetter(text[end]))) return true;
    }
    return false;
}

void checkText(const Label& label) {
    // No-one's language says these, and a hole in a pack or a format does.
    const std::string& text = label.text();
    if (hasWord(text, kMissingText) || text.find("%d") != std::string::npos || text.find("%s") != std::string::npos)
        fail("{} reads \"{}\"", label.path(), text);
}

json savedVariables() {
    json variables;
    for (const PlayerVariable& variable : playerVariables())
        if (!variable.savedAs.empty()) variables[std::string(variable.name)] = variable.get(player());
    return variables;
}

/// The live state is moved aside and back, so that what points into it stays good.
json loadedFrom(KeyValueStore& store) {
    PlayerState live = std::exchange(player(), {});
    loadData(store);
    json loaded = savedVariables();
    player() = std::move(live);
    return loaded;
}

void expectEqual(const json& saved, const json& loaded) {
    if (saved != loaded) fail("the save does not load back equal: {}", json::diff(saved, loaded).dump());
}

}  // namespace

Inspector::Inspector(Platform platform) : unseen_(kScreens) {
    if (platform == Platform::ios) unseen_.insert(kIosScreens.begin(), kIosScreens.end());
}

void Inspector::look(const Driver& driver) {
    checkAmounts();
    checkMask(driver);
    for (const Node* node : driver.widgets()) {
        tickOff(*node);
        if (const auto* label = dynamic_cast<const Label*>(node)) checkText(*label);
    }
}

/// The tutorial may wait behind the mask for good, as long as it leaves an opening.
void Inspector::checkMask(const Driver& driver) {
    const std::uint64_t now = director().scheduler().stepCount();
    if (player().g_screenListener == 0 || (player().g_filterScreenMask && driver.shows("guideLayer")))
        lastUnmaskedStep_ = now;
    if (static_cast<double>(now - lastUnmaskedStep_) * kStep > kLongestMaskSeconds) fail("the touch mask stays on");
}

void Inspector::tickOff(const Node& node) {
    const std::string& name = node.name();
    if (name.empty()) return;
    if (dynamic_cast<const layerWithEvent*>(&node) && !kScreens.contains(name) && !kIosScreens.contains(name))
        fail("the monkey's list of screens lacks \"{}\"", name);
    std::erase_if(unseen_,
                  [&](const std::string& screen) { return screen.ends_with(name) && node.path().ends_with(screen); });
}

void Inspector::checkSaving() {
    const ScratchFolder folder;
    KeyValueStore written(folder.path());
    if (!SaveData(written)) fail("the save could not be written");
    KeyValueStore read(folder.path());
    expectEqual(savedVariables(), loadedFrom(read));
}

void Inspector::restart(Driver& driver) {
    const json saved = loadedFrom(store());
    driver.restart();
    expectEqual(saved, savedVariables());
}

}  // namespace game
