/*
 * Takes a player from the title through whole battles by touch and keeps a diary of those fought
 * on stages and floors. Both kinds share one path: the place is opened, the steward readies the
 * player, a commander may fight, and the outcome is written down. The campaign loops read the
 * diary back to decide when to give up and when to try the tower, so each call builds on the
 * earlier ones.
 */
#include "campaign/AutoPlayer.h"

#include "battle/unit/castle.h"
#include "driver/Battle.h"
#include "runtime/rules/Stages.h"
#include "runtime/rules/Team.h"

namespace game {
namespace {

constexpr int kStoryPages = 3;
constexpr int kTowerLevel = 5;
/// The player keeps the tower in step with the story.
constexpr double kStagesPerFloor = 2.5;

bool hasFallen(const MainScene& scene, Clan clan) {
    return scene.getCastle(clan)->isRuined();
}

}  // namespace

void noteStanding(BattleRecord& record) {
    const PlayerState& state = player();
    record.level = state.g_lv;
    record.owned = static_cast<int>(state.g_army_list.size() + state.g_castle_list.size() + state.g_skill_list.size());
    record.gold = state.g_gold;
}

std::string teamText() {
    std::string text;
    for (const TeamSlot& slot : TEAM_PANEL_ATTR)
        if (const auto unit = unitInSlot(slot.index)) text += fmt::format(" {}:{}", unit->ID, levelOf(*unit));
    return text;
}

bool AutoPlayer::playTutorial() {
    hands_.press("btn_enter");
    for (int page = 0; page < kStoryPages; ++page) driver_.tap(screenCenter());
    driver_.step();
    MainScene& scene = dismissLoading(driver_);

    // It taps what the guide lets through, and once the guide lets go, every button in turn.
    constexpr int kButtons = 6;
    constexpr double kReadingSeconds = 0.25;
    // Taps spent on the guide count as turns too, so the round of buttons starts wherever the
    // count stands: turn 7 taps pt_2.
    for (int turn = 0; !scene.gamePause(); ++turn) {
        if (const auto& opening = player().g_filterScreenMask)
            driver_.tap(opening->center());
        else
            driver_.tap(scene.gui->get(fmt::format("left_down/pt_{}", turn % kButtons + 1)).screenPosition());
        driver_.wait(kReadingSeconds);
    }
    const bool isWon = hasFallen(scene, Clan::enemy);
    hands_.leaveBattle();
    return isWon;
}

bool AutoPlayer::playStage(int stage, Aim aim) {
    if (habits_.improves) steward_.collect();
    hands_.openStage(stage);
    return play(GameMode::story, stage, enemyOfStage(stage), aim);
}

bool AutoPlayer::playFloor(int floor) {
    if (habits_.improves) steward_.collect();
    hands_.openFloor(floor);
    return play(GameMode::tower, floor, enemyOfFloor(floor), Aim::win);
}

bool AutoPlayer::play(GameMode mode, int number, const Force& enemy, Aim aim) {
    habits_.improves ? steward_.prepare(enemy, defeatsAt(mode, number)) : steward_.buyEnergy();
    // Filled in after the steward is done, so that power and team are those that go into battle.
    BattleRecord record{.mode = mode, .number = number, .power = countGeneralFightValue(), .team = teamText()};

    Commander commander(driver_, aim);
    hands_.press("center/fight");
    record.wasShortOfEnergy = driver_.shows("center/ok");
    if (record.wasShortOfEnergy) hands_.press("center/ok");
    MainScene& scene = dismissLoading(driver_);
    // Without a commander's orders, the loop below simply waits the battle out.
    if (habits_.deploys) commander.fight(scene);
    while (!scene.gamePause()) driver_.wait(1);
    // Castle and clock have to be read before the battle is left.
    record.isWon = hasFallen(scene, Clan::enemy);
    record.seconds = TIME_LENGTH - scene.timeLen;

    hands_.leaveBattle();
    noteStanding(record);
    diary_.push_back(record);
    return record.isWon;
}

// Defeats from earlier calls count as well, so calling again with the same limit after giving up
// fails without another battle there.
bool AutoPlayer::advanceTo(int stage, int mostTries) {
    for (int next; (next = getNewestStage()) <= stage;) {
        if (defeatsAt(GameMode::story, next) >= mostTries) return false;
        const int floor = player().g_challenge_record + 1;
        // Each defeat on a floor puts it off by 2.5 stages: floor 1 is due from stage 3 (3 > 2.5),
        // and after one defeat from stage 6 (6 > 5).
        const bool isFloorDue =
            player().g_lv >= kTowerLevel && next > (floor + defeatsAt(GameMode::tower, floor)) * kStagesPerFloor;
        isFloorDue ? playFloor(floor) : playStage(next);
    }
    return true;
}

// A floor already passed gives true without a battle.
bool AutoPlayer::climbTo(int floor, int mostTries) {
    for (int next; (next = player().g_challenge_record + 1) <= floor; playFloor(next))
        if (defeatsAt(GameMode::tower, next) >= mostTries) return false;
    return true;
}

int AutoPlayer::triesAt(GameMode mode, int number) const {
    return static_cast<int>(std::ranges::count_if(
        diary_, [=](const BattleRecord& battle) { return battle.mode == mode && battle.number == number; }));
}

int AutoPlayer::defeatsAt(GameMode mode, int number) const {
    return static_cast<int>(std::ranges::count_if(diary_, [=](const BattleRecord& battle) {
        return battle.mode == mode && battle.number == number && !battle.isWon;
    }));
}

}  // namespace game
