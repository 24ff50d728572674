/*
 * Turns each entry of the slot row into a working button. Two of the controls send units onto the
 * field, one casts the castle's skill, and one marks an item skill for use. In each, init dresses
 * the button and a tap acts on the scene, after which the battle's events and the end of a
 * cooldown decide when it is enabled again. What is affordable, and which item is chosen, is read
 * from the scene each time, so the buttons agree without knowing of one another.
 */
#include "battle/hud/armyScript.h"

#include "battle/SkillRegistry.h"
#include "battle/hud/SlotControl.h"
#include "runtime/platform/Sound.h"
#include "runtime/tables/Formula.h"
#include "runtime/ui/Widgets.h"

namespace game {
namespace {

/// A button that sends units onto the field for soul and food.
class DeployControl : public SlotControl {
public:
    using SlotControl::SlotControl;

protected:
    void setUpDeploy(const std::string& head) {
        setUp(row_.border, head);
        setText(target(), "soul/value", row_.soul);
        setText(target(), "food/value", row_.occupy);
        showCost(true);
    }

    // The wake level itself counts: with wake_lv 10, level 10 is awake and level 9 is not.
    bool isAwakened() const { return slot_.lv >= row_.wake_lv; }
    bool isAffordable() const { return scene_.ledger.canAfford(row_.soul, row_.occupy); }

    // Does not ask whether the unit is affordable; that is left to the tap or to the state of the
    // button. The soul is charged here, while the food is not touched in this method.
    void outArmy() {
        scene_.sendEvent(BattleEvent::unchooseItem);
        scene_.ledger.reduceSoul(row_.soul);
        addUnit(scene_, scene_, slot_.toUnitArgs());
    }

    // The end of a cooldown is not enough: the price must be within reach at that moment too. If
    // it is not, the next change of soul or food asks again.
    void cooledDown() override { setReady(isAffordable()); }

    void NodeEventListener(BattleEvent event, fightUnit*) override {
        using enum BattleEvent;
        const bool meansChanged = event == addSoul || event == reduceSoul || event == addFood || event == reduceFood;
        // A change during a cooldown can be passed over, because cooledDown asks the ledger afresh
        // at its end.
        if (meansChanged && !isCoolingDown()) setReady(isAffordable());
    }

    // Can be bound here because the base class, and slot_ with it, is built before this member.
    const SoldierRow& row_ = soldierRow(slot_.ID);
};

// Deploys the same soldier again and again, with a cooldown after each.
class monsterCtrlScript : public DeployControl {
public:
    using DeployControl::DeployControl;

private:
    void init() override {
        setUpDeploy(fmt::format("soldier{}.png", slot_.ID));
        widget("btn/head").setTintKeepsLight(true);
        if (isAwakened()) widget("btn/head").setColor(ARMY_COLOR_STYLE.OUR_WAKE);
    }

    void tap() override {
        if (!isAffordable()) return;
        GAME_OS::playSFXByConf("army");
        outArmy();
        cd(row_.cd.deploy);
        // The second soldier is reported only while the guide stands at that step; at other times
        // a deploy counts as the plain step.
        scene_.sendGuideStep(scene_.guideStep == GuideStep::deploySecondSoldier ? GuideStep::deploySecondSoldier
                                                                                : GuideStep::deploySoldier);
    }
};

/// Deploys its boss, and while that lives casts its skill.
class bossCtrlScript : public DeployControl {
public:
    using DeployControl::DeployControl;

private:
    // The last digit picks the picture: a boss with ID 7 shows soldier72.png once awakened and
    // soldier71.png before.
    void init() override { setUpDeploy(fmt::format("soldier{}{}.png", slot_.ID, isAwakened() ? 2 : 1)); }

    // The first unit with this slot's ID is bound, and later ones are ignored until it is let go.
    // Letting go compares the unit itself, not its ID, so the loss of another unit of the same
    // kind changes nothing. Soul and food matter only while no boss is bound, as a cast here
    // charges neither.
    void NodeEventListener(BattleEvent event, fightUnit* unit) override {
        if (event == BattleEvent::bindMst && !bindUnit_ && unit->ID == slot_.ID) return bind(*unit);
        if (event == BattleEvent::unbindMst && bindUnit_.get() == unit) return bind({});
        if (event == BattleEvent::gameStart) return cd(row_.cd.deploy);
        if (!bindUnit_) DeployControl::NodeEventListener(event, unit);
    }

    // An empty handle unbinds. Both ways restart the cooldown: a new boss waits out cd.skill
    // before its first cast, and after its loss cd.deploy runs before the next can be sent.
    void bind(const Handle<fightUnit>& boss) {
        bindUnit_ = boss;
        showCost(!boss);
        cd(boss ? row_.cd.skill : row_.cd.deploy);
    }

    void tap() override {
        if (!bindUnit_) {
            outArmy();
            scene_.sendGuideStep(GuideStep::deployBoss);
            GAME_OS::playSFXByConf("boss");
            return setReady(false);
        }
        scene_.sendEvent(BattleEvent::unchooseItem);
        scene_.sendGuideStep(GuideStep::useBossSkill);
        // A boss that has fallen casts nothing; its death gives the button back to deploying.
        if (bindUnit_->isAlive()) {
            bindUnit_->changeState(State::skill);
            cd(row_.cd.skill);
        }
        GAME_OS::playSFXByConf("skill");
        // Without a living boss no cooldown was started above, so the button stays off until
        // unbindMst leads to bind.
        setReady(false);
    }

    // With a boss bound the button comes back whatever the soul and food, since the tap will then
    // cast and not deploy.
    void cooledDown() override {
        if (!bindUnit_) return DeployControl::cooledDown();
        setReady(true);
        scene_.sendGuideStep(GuideStep::freePlay);
    }

    Handle<fightUnit> bindUnit_;  ///< Its boss while that lives.
};

// Casts the castle's skill at no cost, so the cooldown alone limits it and the inherited
// cooledDown enables it unconditionally.
class castleCtrlScript : public SlotControl {
public:
    using SlotControl::SlotControl;

private:
    void init() override {
        setUp(castleRow(slot_.ID).border, fmt::format("nest{}.png", slot_.ID));
        showCost(false);
    }

    void tap() override {
        GAME_OS::playSFXByConf("castle_skill");
        scene_.sendEvent(BattleEvent::unchooseItem);
        castCastleSkill(scene_, slot_.ID, Clan::player);
        // The castle's row names the skill, the skill's row gives the base cooldown, and the
        // slot's skill level adjusts it.
        cd(getCastleSkillCD(castleSkillRow(castleRow(slot_.ID).skill).cd, slot_.skillLv));
        scene_.sendGuideStep(GuideStep::castCastleSkill);
    }
};

/// Only chooses its item skill; the next tap on the field casts it.
class itemSkillCtrlScript : public SlotControl {
public:
    using SlotControl::SlotControl;

private:
    static constexpr double kSecondTapGuard = 0.1;

    void init() override {
        setUp(row_.border, fmt::format("djjn{}.png", slot_.ID));
        showCost(false);
        widget("bag").setVisible(true);
        refill();
    }

    void tap() override {
        // The guard is kept in the scene and not in this button, so a tap on one item also holds
        // off the others until the timer releases it.
        if (!scene_.takeItemTap()) return;
        after(kSecondTapGuard, [this] { scene_.releaseItemTaps(); });
        GAME_OS::playSFXByConf("skill");
        // Must come before the choice: this control drops its own choice on that event, so in the
        // reverse order the new one would be undone at once.
        scene_.sendEvent(BattleEvent::unchooseItem);
        showChosen(true);
        scene_.chooseItem(slot_.ID);
        scene_.sendGuideStep(GuideStep::chooseItem);
    }

    void NodeEventListener(BattleEvent event, fightUnit*) override {
        if (event == BattleEvent::itemFull) return refill();
        if (event == BattleEvent::unchooseItem) unchoose();
        // Of the item buttons only the chosen one loses a use, as unchoose gives false for the
        // others.
        if (event == BattleEvent::itemSkillCD && unchoose()) spendUse();
    }

    /// Gives whether it had been chosen.
    bool unchoose() {
        if (scene_.chooseItemSkill() != slot_.ID) return false;
        scene_.unchooseItem();
        showChosen(false);
        return true;
    }

    void spendUse() {
        setText(target(), "bag", --bagNum_);
        // From 3 uses the bag shows 2 and cools down; from 1 it shows 0 and stays disabled, with
        // no cooldown, until itemFull refills it.
        bagNum_ > 0 ? cd(row_.cd) : setReady(false);
    }

    void refill() {
        bagNum_ = static_cast<int>(ArithmaticFromConfig("itemSkillBag", row_.bag_base, row_.up_lv_gap, slot_.lv));
        setText(target(), "bag", bagNum_);
        // Dropping the old cooldown lets a refilled item be used at once, and keeps its end from
        // touching the button later.
        cancelCooldown();
        unchoose();
        setReady(bagNum_ > 0);
    }

    const ItemSkillRow& row_ = itemSkillRow(slot_.ID);
    int bagNum_ = 0;
};

}  // namespace

// The control copies the slot but only refers to the scene, which must therefore outlive the
// button.
void armyScript(Node& target, MainScene& scene, const LineupSlot& slot) {
    switch (slot.type) {
        case SlotType::soldier: addScript<monsterCtrlScript>(target, scene, slot); break;
        case SlotType::boss: addScript<bossCtrlScript>(target, scene, slot); break;
        case SlotType::castle: addScript<castleCtrlScript>(target, scene, slot); break;
        case SlotType::itemSkill: addScript<itemSkillCtrlScript>(target, scene, slot); break;
    }
}

}  // namespace game
