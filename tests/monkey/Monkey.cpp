/*
 * Plays the game by weighted chance: play starts it from a save, makes moves until enough touches
 * are counted, finds the way back to the map and checks the save. A move is built from press and
 * lift, and wait then steps the game and lets the inspector look. Choices come from random_, so
 * their order is part of what a seed repeats. The counts in touches_ and presses_ and the log of
 * moves carry over from one play to the next.
 */
#include "monkey/Monkey.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

#include "battle/unit/castle.h"
#include "driver/Battle.h"
#include "runtime/platform/PlatformBridge.h"

namespace game {
namespace {

constexpr std::array<PixelSize, 4> kWindows{{{960, 640}, {1136, 640}, {1386, 640}, {960, 720}}};
constexpr std::size_t kMovesRemembered = 40;
constexpr int kSecond = 60;  ///< In steps.

constexpr std::array kWaysToFight{"/fight", "/down/endless", "/pause/next"};
/// The buttons that lead towards the map, and the one that tells that it has been reached.
constexpr std::array kWaysOut{"/close", "/exit", "pause_challenge/center/replay", "/left_top/pause", "/btn_enter"};
constexpr const char* kOnTheMap = "/down/team";
/// Long enough to sit out the tutorial, which has no way out but its end.
constexpr int kMostTapsToTheMap = 2 * TIME_LENGTH;

/// Draws from the weighted choices.
template <class Choices, class Weigh>
const auto& choose(const Choices& choices, Weigh weigh, Random& random) {
    int total = 0;
    for (const auto& choice : choices) total += weigh(choice);
    // The draw is worn down by one weight after another until it is used up: with weights 3 and 2,
    // a draw of 4 leaves 1, then -1, and takes the second. There must be a choice and a total of
    // at least 1, and weigh must answer the same both times.
    int draw = random.between(1, total);
    return *std::ranges::find_if(choices, [&](const auto& choice) { return (draw -= weigh(choice)) <= 0; });
}

/// Its path without numbers, so that a hundred stage buttons are no more tempting than one gear wheel.
std::string kindOf(const Reachable& button) {
    std::string kind = button.path;
    std::erase_if(kind, [](char letter) { return letter >= '0' && letter <= '9'; });
    return kind;
}

bool endsInOneOf(const std::string& path, std::span<const char* const> ends) {
    return std::ranges::any_of(ends, [&](const char* end) { return path.ends_with(end); });
}

bool isWayOut(const Reachable& button) {
    return !button.path.ends_with("gui/bill/right_top/close") &&  // That one quits the game.
           endsInOneOf(button.path, kWaysOut);
}

// Only findTheMap leaves these out; the other moves may press them.
bool holdsTheArmyBack(const Reachable& button) {
    return button.path.ends_with("/cmd_tread") || button.path.ends_with("/cmd_def");
}

bool isMasked() {
    return player().g_screenListener != 0;
}

/// Where the tutorial wants a touch.
std::optional<Reachable> maskOpening() {
    // No opening comes back for a mask without one, nor for one that is still set when no mask is
    // on.
    const auto& opening = player().g_filterScreenMask;
    if (!isMasked() || !opening) return std::nullopt;
    return Reachable{"the mask's opening", opening->center()};
}

}  // namespace

void Monkey::play(Progress progress, int touches) {
    try {
        start(progress);
        // The goal counts from the touches of earlier plays. A move may add none, as idle does, or
        // several, so the goal can be overshot.
        for (const int goal = touches_ + touches; touches_ < goal;) move();
        findTheMap();
        Inspector::checkSaving();
    } catch (const std::exception& fault) {
        // To repeat a fault, a new monkey with this seed has to go through the same plays in the
        // same order, as its state outlasts each play.
        fail("{}\nseed {}, touch {}, after:\n  {}", fault.what(), seed_, touches_, fmt::join(lastMoves_, "\n  "));
    }
}

void Monkey::start(Progress progress) {
    const PixelSize window = kWindows.at(random_.between(0, kWindows.size() - 1));
    // This note has to come before the first wait, which writes onto the latest one.
    note(fmt::format("start from save {} at {}x{}", static_cast<int>(progress), window.width, window.height));
    // Adding the touches so far gives each later play of the same monkey another game seed.
    driver_.emplace(Options{.platform = platform_, .size = window, .seed = seed_ + touches_});
    writeSave(progress, random_);
    restart();
}

void Monkey::move() {
    struct Habit {
        int weight;
        void (*act)(Monkey&);
    };
    // The weights add up to 2033, so a plain tap comes in about 59 of 100 moves and a drawn frame
    // once in 2033. The lambdas capture nothing, which lets them be plain function pointers in a
    // constant table.
    static constexpr std::array<Habit, 13> kHabits{{
        {1200, [](Monkey& monkey) { monkey.tap(); }},
        {200, [](Monkey& monkey) { monkey.doubleTap(); }},
        {200, [](Monkey& monkey) { monkey.tapAnywhere(); }},
        {150, [](Monkey& monkey) { monkey.drag(); }},
        {80, [](Monkey& monkey) { monkey.hold(); }},
        {60, [](Monkey& monkey) { monkey.idle(); }},
        {100, [](Monkey& monkey) { monkey.hastenBattle(); }},
        {10, [](Monkey& monkey) { monkey.switchApps(); }},
        {10, [](Monkey& monkey) { monkey.changeStoreAnswer(); }},
        {10, [](Monkey&) { Inspector::checkSaving(); }},
        {8, [](Monkey& monkey) { monkey.findTheMap(); }},
        {4, [](Monkey& monkey) { monkey.restart(); }},
        {1, [](Monkey& monkey) { monkey.drawFrame(); }},
    }};
    choose(kHabits, std::mem_fn(&Habit::weight), random_).act(*this);
    if (Engine::current().isQuitting()) restart();

    // Now and then the next touch comes within the same step.
    constexpr int kHastyPercent = 25;
    // About a quarter of the moves are followed by 0 to 2 steps, the others by up to 30, half a
    // second.
    wait(random_.between(0, random_.percent() <= kHastyPercent ? 2 : kSecond / 2));
}

/// By taps alone, as a player would who has had enough.
void Monkey::findTheMap() {
    note("look for the map");
    // At half a second a tap, the limit comes to TIME_LENGTH seconds.
    for (int taps = 0; taps < kMostTapsToTheMap; ++taps) {
        std::vector<Reachable> buttons = reachableButtons();
        std::erase_if(buttons, holdsTheArmyBack);
        const auto isOnTheMap = [](const Reachable& button) { return button.path.ends_with(kOnTheMap); };
        // Seeing the button is not enough: under a mask or during a change of scene the map is not
        // yet open to touches.
        if (!isMasked() && !director().isChangingScene() && std::ranges::any_of(buttons, isOnTheMap)) return;

        // The buttons are listed from back to front, so the search from the end closes the
        // foremost panel first.
        const auto wayOut = std::find_if(buttons.rbegin(), buttons.rend(), isWayOut);
        const Reachable target = wayOut != buttons.rend() ? *wayOut : pickFrom(buttons);
        press("tap", target);
        lift(target.point);
        wait(kSecond / 2);
    }
    fail("there is no way back to the map");
}

// ---- Moves

void Monkey::tap() {
    // The point is fixed before the press, so the finger lifts there even if the button has moved
    // on.
    const Reachable button = pickButton();
    press("tap", button);
    lift(button.point);
}

void Monkey::doubleTap() {
    const Reachable button = pickButton();
    press("tap", button);
    lift(button.point);
    wait(random_.between(0, kSecond / 6));
    // Up to ten steps have passed and the button is not looked up again, so this may land on
    // whatever has taken its place.
    press("tap again", button);
    lift(button.point);
}

void Monkey::tapAnywhere() {
    const Reachable spot = anywhere();
    press("tap", spot);
    lift(spot.point);
}

/// The game moves on under the finger.
void Monkey::hold() {
    const Reachable button = pickButton();
    press("hold", button);
    wait(random_.between(1, 3 * kSecond / 2));
    lift(button.point);
}

/// From a flick to a slow pull, and as often from a button as not.
void Monkey::drag() {
    const Reachable from = random_.between(0, 1) == 0 ? pickButton() : anywhere();
    const Vec2 to = anywhere().point;
    const int moves = random_.between(1, kSecond / 6);
    press("drag", from);
    for (int move = 1; move <= moves; ++move) {
        // The last round reaches the goal exactly, since move equals moves. Stepping the driver
        // directly leaves the inspector's look to the next wait.
        director().touch(TouchPhase::moved, from.point + (to - from.point) * move / moves);
        driver().step();
    }
    note(fmt::format("let go at {:.0f} {:.0f}, {} steps later", to.x, to.y, moves));
    lift(to);
}

void Monkey::idle() {
    wait(random_.between(kSecond, 4 * kSecond));
}

/// With a finger on the screen.
void Monkey::switchApps() {
    press("switch apps while holding", pickButton());
    // The cancelled touch takes the place of a lift, so none follows.
    director().touch(TouchPhase::cancelled, {});
    Engine::current().onBackground();
    Engine::current().onForeground();
}

void Monkey::changeStoreAnswer() {
    using Answer = DesktopNative::StoreAnswer;
    // Answers are drawn by number up to failHandOver; one numbered after it would not come up.
    const int answer = random_.between(0, static_cast<int>(Answer::failHandOver));
    note(fmt::format("the store now gives answer {}", answer));
    PlatformBridge::current().native.setStoreAnswer(static_cast<Answer>(answer));
}

/// The one move that no player has. Left to the monkey, few battles would get as far as an ending.
void Monkey::hastenBattle() {
    auto* battle = dynamic_cast<MainScene*>(director().runningScene());
    if (!battle || !battle->getCastle(Clan::enemy) || battle->gamePause() || isMasked()) return;
    constexpr int kTimeUpPercent = 15;
    constexpr int kWinPercent = 60;
    if (random_.percent() <= kTimeUpPercent) {
        note("run the clock down");
        // The clock is only ever shortened: 90 becomes 2, while 1.5 stays.
        battle->timeLen = std::min(battle->timeLen, 2.0);
        return;
    }
    const Clan clan = random_.percent() <= kWinPercent ? Clan::enemy : Clan::player;
    castle& target = *battle->getCastle(clan);
    // Up to twice the full health: a draw of 30 against 1000 does 600, and from 50 on the hit is
    // worth a whole castle.
    const double damage = 2 * target.maxhp * random_.percent() / 100;
    note(fmt::format("hit the castle of clan {} for {:.0f}", static_cast<int>(clan), damage));
    target.beAttackedCallBack(damage);
    idle();
}

void Monkey::restart() {
    note("restart");
    Inspector::restart(driver());
    inspector_.look(driver());
}

void Monkey::drawFrame() {
    note("draw");
    Engine::current().screenshot();
}

// ---- What they are made of

Reachable Monkey::pickFrom(const std::vector<Reachable>& buttons) {
    if (const auto opening = maskOpening()) return *opening;
    // This also keeps an empty list away from choose.
    if (buttons.empty()) return anywhere();

    std::map<std::string, int> alike;
    for (const Reachable& button : buttons) ++alike[kindOf(button)];
    const auto appeal = [&](const Reachable& button) {
        constexpr int kNovelty = 1'000'000;
        constexpr int kReluctanceToLeave = 6;
        constexpr int kEagernessToFight = 10;
        const std::string kind = kindOf(button);
        // Buttons of a kind share its appeal: a hundred unpressed stage buttons weigh 10,000 each,
        // as much together as one lone new button. After three presses that one is down to
        // 250,000.
        const int curiosity = kNovelty / (alike[kind] * (1 + presses_[kind]));
        // The listed ends have no digits, so they match a kind as well as a path. The 1 added here
        // and below keeps a much-pressed button from weighing nothing.
        if (endsInOneOf(kind, kWaysToFight)) return curiosity * kEagernessToFight + 1;
        return (isWayOut(button) ? curiosity / kReluctanceToLeave : curiosity) + 1;
    };
    const Reachable& button = choose(buttons, appeal, random_);
    ++presses_[kindOf(button)];
    return button;
}

Reachable Monkey::anywhere() {
    const auto within = [this](double length) { return 1.0 * random_.between(0, static_cast<int>(length)); };
    // Braces evaluate from left to right, so x is drawn before y and a seed gives the same point
    // everywhere.
    return {"the screen", {within(screenSize().width), within(screenSize().height)}};
}

void Monkey::press(const char* how, const Reachable& target) {
    // Noted and counted before the touch, so that a fault raised by the touch itself is reported
    // with it.
    note(fmt::format("{} {} at {:.0f} {:.0f}", how, target.path, target.point.x, target.point.y));
    ++touches_;
    director().touch(TouchPhase::began, target.point);
}

Driver& Monkey::driver() {
    if (!driver_) fail("the monkey has not started a game");
    return *driver_;
}

void Monkey::lift(Vec2 point) {
    director().touch(TouchPhase::ended, point);
}

void Monkey::wait(int steps) {
    // Written before stepping, so the log shows the wait in which a fault came up.
    lastMoves_.back() += fmt::format(", wait {}", steps);
    driver().step(steps);
    inspector_.look(driver());
}

void Monkey::note(std::string move) {
    if (lastMoves_.size() == kMovesRemembered) lastMoves_.pop_front();
    lastMoves_.push_back(std::move(move));
}

}  // namespace game
