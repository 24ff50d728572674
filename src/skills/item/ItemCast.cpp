/*
 * Carries one item skill from the tap to its effect. The constructor finds the row by ID, onEnter
 * loads the art named after that ID, and the skill function then receives this cast and uses it
 * for targets, damage, buffs and art.
 */
#include "skills/item/ItemCast.h"

#include "battle/unit/castle.h"
#include "runtime/effects/Armatures.h"
#include "runtime/platform/Sound.h"
#include "runtime/tables/Formula.h"

namespace game {
namespace {

constexpr int kTutorialLevel = 20;

/// A skill that the player has yet to unlock is at its first level.
int levelOf(int ID) {
    const PlayerState& state = player();
    // The tutorial is asked first, so its fixed level wins over whatever level the player owns.
    if (state.g_gameMode == GameMode::tutorial) return kTutorialLevel;
    const auto owned = state.g_skill_list.find(ID);
    return owned == state.g_skill_list.end() ? 1 : owned->second.lv;
}

}  // namespace

ItemCast::ItemCast(const itemSkillArgs& args, int ID, Skill skill)
    : SkillCast(args.delegate, args.pNode, Clan::player), row(itemSkillRow(ID)), pos(args.pos), skill_(skill) {}

void ItemCast::onEnter() {
    // The skill runs inside the load callback, because it places its art at once and that art must
    // be there.
    loadArt(artName(), "other/prop_skill", [this] {
        skill_(*this);
        startUpdates();
    });
}

double ItemCast::value() const {
    return ArithmaticFromConfig("itemDam", row.value_base, levelOf(row.ID), row.value_add);
}

double ItemCast::castleX(Clan clan) const {
    return delegate.getCastle(clan)->bodyPosition().x;
}

void ItemCast::strike(fightUnit& enemy) const {
    enemy.beAttackedCallBack(value());
    enemy.jump();
    giveBuff(enemy);
}

void ItemCast::playSound() const {
    GAME_OS::playSFX(row.sfx);
}

Armature& ItemCast::show(const Placing& placing, std::string_view movement) {
    return playArt(artName(), movement, placing);
}

void ItemCast::showBlow(const Placing& placing, std::function<void()> onDam) {
    // The handler owns onDam and runs it once for each "dam" event, so a movement with two of them
    // strikes twice. Other events pass without effect.
    show(placing).onFrameEvent = [onDam = std::move(onDam)](const std::string& event) {
        if (event == "dam") onDam();
    };
}

StagedArt& ItemCast::showStaged(const Placing& placing, StagedArt::Logic logic) {
    return place(std::make_unique<StagedArt>(artName(), std::move(logic)), placing);
}

std::string ItemCast::artName() const {
    return "item_skill_" + std::to_string(row.ID);
}

}  // namespace game
