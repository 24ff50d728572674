#pragma once

#include <gmock/gmock.h>

#include "battle/attack/Targets.h"
#include "battle/unit/Fighter.h"
#include "battle/unit/castle.h"
#include "driver/Battle.h"
#include "runtime/rules/Team.h"

namespace game {

/// Gives the player that unit and puts it in the slot.
inline UnitRecord& enrol(int slot, int ID, int lv = 1) {
    UnitRecord& record = grantUnit(unitForSlot(slot, ID));
    record.lv = lv;
    putInTeam(slot, ID);
    return record;
}

/// The first stage without its waves, and units placed by hand.
class Field : public testing::Test {
protected:
    static constexpr double kPlenty = 1e9;

    MainScene& start() { return *(scene = &startEmptyBattle(driver)); }

    Fighter& place(Clan clan, int ID, double x, int lv = 1) {
        return static_cast<Fighter&>(spawnUnit(*scene, clan, ID, lv, x));
    }

    /// A unit that only stands there and takes it.
    Fighter& dummy(Clan clan, int ID, double x) {
        Fighter& unit = place(clan, ID, x);
        unit.hp = unit.maxhp = kPlenty;
        unit.atkRange = -1000;
        unit.readyAction = Order::def;
        unit.changeState(State::idle);
        return unit;
    }

    /// Takes every soldier and boss off the field.
    void clear() {
        for (const Clan clan : {Clan::player, Clan::enemy})
            while (fightUnit* unit = firstOf(unitsOf(*scene, clan) | fighters)) unit->removeFromParent();
        for (Node* layer : {scene->battleEffctLayer.get(), scene->damEffctLayer.get()}) layer->removeAllChildren();
    }

    /// Battle time.
    void pass(double seconds) { waitBattleTime(driver, seconds); }
    bool soon(const std::function<bool()>& condition, double seconds) {
        return driver.waitUntil(condition, seconds / director().timeScale());
    }

    static bool isHurt(const fightUnit& unit) { return unit.hp < unit.maxhp; }

    Driver driver;
    MainScene* scene = nullptr;
};

}  // namespace game
