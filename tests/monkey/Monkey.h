#pragma once

#include <deque>
#include <map>
#include <optional>

#include "monkey/Inspector.h"
#include "monkey/Reach.h"
#include "monkey/Saves.h"

namespace game {

/// Plays the game at random, under the eyes of an `Inspector`. Equal seeds give equal moves.
///
/// It is curious, which is what takes it deep: of the buttons within reach it prefers those that it has pressed least.
/// And it is impatient: it touches again while things still slide, fade and load, which is where the faults are.
class Monkey {
public:
    Monkey(Platform platform, int seed) : platform_(platform), seed_(seed), random_(seed), inspector_(platform) {}

    /// Starts a game from such a save, makes that many touches and returns to the map. Whatever goes wrong is a fault
    /// that tells the seed and the last moves.
    void play(Progress progress, int touches);

    int touches() const { return touches_; }
    const std::set<std::string>& unseenScreens() const { return inspector_.unseen(); }

private:
    void start(Progress progress);
    void move();
    void findTheMap();

    // ---- Moves
    void tap();
    void doubleTap();
    void tapAnywhere();
    void hold();
    void drag();
    void idle();
    void switchApps();
    void changeStoreAnswer();
    void hastenBattle();
    void restart();
    void drawFrame();

    // ---- What they are made of
    Reachable pickFrom(const std::vector<Reachable>& buttons);
    Reachable pickButton() { return pickFrom(reachableButtons()); }
    Reachable anywhere();
    void press(const char* how, const Reachable& target);
    void lift(Vec2 point);
    void wait(int steps);
    void note(std::string move);
    /// The game of the latest start.
    Driver& driver();

    const Platform platform_;
    const int seed_;
    Random random_;
    Inspector inspector_;
    std::optional<Driver> driver_;
    int touches_ = 0;
    std::map<std::string, int> presses_;  ///< By kind of button.
    std::deque<std::string> lastMoves_;
};

}  // namespace game
