/*
 * Repeats the castle's skill in a ring: a timer leads to the warning, the end of the warning's
 * animation to the cast, and the cast to the next timer.
 */
#include "battle/unit/enemyCastleSkill.h"

#include "battle/SkillRegistry.h"
#include "battle/scene/MainScene.h"
#include "runtime/effects/Armatures.h"
#include "runtime/platform/Sound.h"
#include "runtime/ui/Widgets.h"

namespace game {

enemyCastleSkill::enemyCastleSkill(const castle& owner) : castle_(owner) {
    owner.delegate.addInManager(*this);
    enterCD();
}

void enemyCastleSkill::enterCD() {
    after(getCastleSkillCD(castleSkillRow(castle_.row.skill).cd, castle_.lv), [this] { enterSkill(); });
}

void enemyCastleSkill::enterSkill() {
    MainScene& scene = castle_.delegate;
    // The animation belongs to the HUD and may outlast this node, so its callback holds a handle
    // and does nothing once the node is gone.
    const auto onEnd = [self = Handle(*this)](Armature&, const std::string&) {
        if (self) self->cast();
    };
    replaceWidget(scene.gui->get("right_top/skill_warning"),
                  playArmaWithCallBack("scn_eff", "skill", {.callBack = onEnd}));
    GAME_OS::playSFXByConf("castle_skill_warning");
    scene.sendGameEvent(GameEvent::openWarning);
}

void enemyCastleSkill::cast() {
    // A round therefore lasts the cooldown plus the warning.
    enterCD();
    castCastleSkill(castle_.delegate, castle_.ID, Clan::enemy, castle_.lv);
    castle_.delegate.sendGameEvent(GameEvent::closeWarning);
}

}  // namespace game
