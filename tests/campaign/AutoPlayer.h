#pragma once

#include "campaign/Commander.h"
#include "campaign/Steward.h"

namespace game {

/// One battle as the player remembers it, with where the player stood afterwards.
struct BattleRecord {
    GameMode mode;
    int number;  ///< The stage or the floor.
    bool isWon;
    double seconds;  ///< Off the battle's clock.
    bool wasShortOfEnergy;
    int level;
    int owned;  ///< Soldiers, bosses, castles and item skills.
    Amount gold, power;
    std::string team;  ///< Each ID with its level.
};

/// Where the player stands after the battle: level, units and gold.
void noteStanding(BattleRecord& record);
/// Each ID of the team with its level.
std::string teamText();

/// What sets one kind of player apart from another.
struct Habits {
    bool deploys = true;
    bool improves = true;  ///< Claims, draws, unlocks and upgrades.
};

/// Plays the game as a person would: it reads the screen and the cards, and changes nothing except by touch. Between
/// calls it stands on the world map.
class AutoPlayer {
public:
    explicit AutoPlayer(Driver& driver, Habits habits = {}) : driver_(driver), habits_(habits) {}

    /// From the title of a new game, through the story and the tutorial. Gives whether that battle was won.
    bool playTutorial();
    /// Each gives whether the battle was won.
    bool playStage(int stage, Aim aim = Aim::win);
    bool playFloor(int floor);

    /// Plays on until that stage is won, with a floor of the tower now and then. Gives up on a stage, and gives false,
    /// after `mostTries` defeats.
    bool advanceTo(int stage, int mostTries);
    bool climbTo(int floor, int mostTries);

    const std::vector<BattleRecord>& diary() const { return diary_; }
    /// The battles fought there so far.
    int triesAt(GameMode mode, int number) const;

private:
    bool play(GameMode mode, int number, const Force& enemy, Aim aim);
    int defeatsAt(GameMode mode, int number) const;

    Driver& driver_;
    const Habits habits_;
    Hands hands_{driver_};
    Steward steward_{driver_};
    std::vector<BattleRecord> diary_;
};

}  // namespace game
