#pragma once

#include "battle/unit/UnitList.h"
#include "battle/unit/UnitMarks.h"
#include "battle/unit/fightUnit.h"

namespace game {

/// What soldiers and bosses share: a row of the soldier table, a lane to march on, a reach, a share of their side's
/// population, and the states in which they only move. Their decisions are their own.
class Fighter : public fightUnit {
public:
    Fighter(MainScene& scene, const unitArgs& args, ClassType kind);

    const SoldierRow& row;
    /// A boss has another rule for its skill.
    const AttackRule* atkLogic;
    int atkRange = 0;
    bool isWakeFlag;

    /// Whether the other unit stands further towards the opponent's end.
    bool judgeEmyInFront(const fightUnit& other) const { return distanceAhead(other) > 0; }
    bool judgeEmyInAtkLine(const fightUnit& enemy) const;
    /// On a lane that it can hit, in front, and within its reach.
    bool judgeEmyInView(const fightUnit& enemy) const;
    bool judgeEnemyInView() const;
    /// The nearest living enemy in view, or null.
    fightUnit* findFirstAim() const;

    void retCastle() override;

protected:
    /// Takes the field with that body: stats, lane, population and awakening.
    void initAttribute(Node& body);
    void onExit() override;
    void update(double dt) override;
    void showHp() override;
    void reactToHit() override;
    void leaveState() override;

    /// Faces the opponent, or its own side.
    void setMoveDirect(bool forward);
    /// Turns the body to where `flip` says.
    virtual void turnBody() = 0;

    void startMove();
    void startMoveToPoint(double speedFactor, double x, State onArrival);
    void stopMove();
    /// Runs back to the castle area.
    void startRetreat(State onArrival);
    /// Is carried back by a wave.
    void startSwim();
    /// Gives up its hit points and its population, and soon its place in the list.
    void die();

    double RandCastleArea() const;
    bool InCastleArea() const;
    bool isStunned() const { return actionStatus == Control::stun; }
    /// Stunned or rooted.
    bool isHeld() const { return isStunned() || actionStatus == Control::restriction; }
    bool isOrderedBack() const { return readyAction == Order::tread && !InCastleArea(); }

    /// How it goes on from "idle" when no enemy is in view.
    void leaveIdle();
    /// Draws how many idle runs it waits before the next attack.
    void drawInterval();

    int intervalTime = 0;

private:
    /// Whether it sees an enemy on that lane at that x, where it stands now.
    class Sight {
    public:
        explicit Sight(const Fighter& unit);
        bool operator()(int lane, bool isCastle, double x) const;
        bool operator()(const Footprint& enemy) const { return (*this)(enemy.lane, enemy.isCastle, enemy.x()); }
        /// A castle stands on every lane.
        bool reaches(int lane, bool isCastle) const { return isCastle || (lowest_ <= lane && lane <= highest_); }

    private:
        double x_, reach_;
        int forward_, lowest_, highest_;
    };

    double distanceAhead(const fightUnit& other) const {
        return (other.bodyPosition().x - bodyPosition().x) * forwardOf(clan);
    }
    void initStats();
    void changePopulation(int change);
    void destroyUnitAttribute() { changePopulation(-row.occupy); }
    void clearInTable();

    std::optional<UnitMarks> marks_;
};

}  // namespace game
