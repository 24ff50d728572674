#pragma once

#include "campaign/AutoPlayer.h"

namespace game {

/// Plays as most people do, with no plan and no reading of the tables: in battle it taps whatever is lit; between
/// battles it claims its bounties and free eggs, fills an empty slot with the first unit it may, raises the team with
/// its gold, refills energy when the game says some is missing, and unlocks and fills the assist cells that an arrow
/// points at. It never buys from the store. After three defeats in a row at its newest stage it plays something easier
/// once. Between calls it stands on the world map.
class PlainPlayer {
public:
    explicit PlainPlayer(Driver& driver) : driver_(driver) {}

    /// From the title of a new game, through the story and the tutorial. Gives whether that battle was won.
    bool playTutorial();
    /// Plays on until that stage is won. Gives up, and gives false, after `mostBattles` battles in all.
    bool advanceTo(int stage, int mostBattles);

    const std::vector<BattleRecord>& diary() const { return diary_; }
    int triesAt(GameMode mode, int number) const;
    /// Levels bought with gold, before each battle of the diary.
    const std::vector<int>& purchases() const { return purchases_; }

private:
    bool play(GameMode mode, int number);
    int lossesInARowAt(int stage) const;

    void collect();
    /// Gives how many levels it bought.
    int prepare();
    void fillEmptySlots();
    int raiseTeam();
    void fillGuidedCells();
    /// Presses the fight button, and refills what the game says has no energy; tells whether it had to. Gives the
    /// commander of the battle, made in `commander`.
    Commander& setOut(std::optional<Commander>& commander, bool& wasShortOfEnergy);

    Driver& driver_;
    Hands hands_{driver_};
    std::vector<BattleRecord> diary_;
    std::vector<int> purchases_;
};

}  // namespace game
