/*
 * Plays the game from the title to late battles, in each listed language and in English at extra
 * window sizes, and hands what it meets to a proofreader whose findings decide the test. Walking
 * methods tap their way to a screen, then call stop() to read it and perhaps picture it, or read()
 * to check the text alone. The menus are walked twice, with the player's state raised in between.
 * All walks share one running game, so their order matters: the menu walks need worldScene to be
 * running.
 */
#include <gtest/gtest.h>

#include "battle/unit/castle.h"
#include "driver/Battle.h"
#include "engine/ui/ScrollView.h"
#include "runtime/rules/Stages.h"
#include "runtime/rules/Team.h"
#include "runtime/tables/MenuRows.h"
#include "runtime/tables/StageRows.h"
#include "runtime/ui/Dialogs.h"
#include "runtime/ui/Widgets.h"
#include "screens/Proofreader.h"
#include "screens/hub/worldScene.h"
#include "screens/units/UnitCards.h"

namespace game {
namespace {

// Does not fit into 32 bits, so it needs the wider Amount; on screen it tests room for ten digits.
constexpr Amount kFortune = 9'999'999'999;
constexpr double kFatal = 1e9;
/// One slot for each kind of unit.
constexpr std::array kSlotOfEachKind{1, 2, 3, 4, 5, kCastleSlot, 8};

// One run of the tour. The name serves as test name and as part of the picture's file name, for
// example en_960x640. The size belongs in it because English runs at several sizes and test names
// have to be unique.
struct Itinerary {
    std::string mark;
    PixelSize size{960, 640};

    std::string name() const { return fmt::format("{}_{}x{}", mark, size.width, size.height); }
    // GoogleTest finds this by argument-dependent lookup and prints the name in its messages
    // instead of raw bytes.
    friend void PrintTo(const Itinerary& itinerary, std::ostream* out) { *out << itinerary.name(); }
};

/// Walks through the whole game in one language, first as a new player and then as one who has everything, with a
/// proofreader looking on. It plays on iOS, which shows all that the other platforms do and more. To look for yourself,
/// name a folder in KARNVOLT_TOUR_SHOTS: it receives a picture of each stop.
class Tour : public testing::TestWithParam<Itinerary> {
protected:
    // ---- Stops

    void title() {
        game.wait(0.2);
        game.tap("btn_lan");
        stop("languages");
        // The entry is looked up by mark in the table, whose ids count from 1, while the widgets
        // in the list count from 0.
        for (const LanguageRow& language : retConfData<LanguageRow>())
            if (language.mark == GetParam().mark)
                game.tap(game.widgets("node_lan/lan").at(language.ID - 1)->screenBox().center());
        ASSERT_EQ(player().game_language, GetParam().mark);
        stop("title");
        visit("left_down/credit", "credits");
    }

    void tutorial() {
        game.tap("btn_enter");
        for (int page = 1; page <= 3; ++page) {
            game.wait(0.5);
            stop("story", page);
            game.tap(screenCenter());
        }
        game.waitUntil([this] { return game.shows("loadingLayer/skip"); }, 5);
        stop("loading");
        MainScene& battle = dismissLoading(game);
        game.wait(2);
        stop("tutorial");
        // Playing the lessons is the tutorial's own test; here each only has to fit the speech box.
        for (int lesson = 1; lesson <= 13; ++lesson) {
            // Swaps the text in the speech box that is already on screen, so the battle does not
            // have to reach each lesson.
            setTextByKey(game.widget("left_top/guide"), "des", fmt::format("guide_{}", lesson));
            read("lesson", lesson);
        }
        // Cuts the battle clock short, so the tutorial runs to its closing panel without being
        // played.
        battle.timeLen = 1;
        awaitPanel("guide_win/center/title");
        stop("tutorial_end");
    }

    // Enters worldScene itself, which is why everyMenu() calls it first: the other menu walks tap
    // buttons of that scene.
    void hall() {
        game.enterScene("worldScene");
        game.wait(1);
        stop("hall");
        visit("right_top/voice", "settings", "center/close");
        visit("right_top/gift", "gift");
        open("right_top/shop");
        leafThrough("store");
        game.tap("right_top/close");
        open("endlessLayer", {});
        stop("tower");
        game.tap("right_top/close");
    }

    void help() {
        open("down/help");
        leafThrough("help");
        game.tap("right_top/close");
    }

    void dialogs() {
        Node& scene = *director().runningScene();
        // Every text gets the same two large values, so that placeholders are filled with long
        // numbers when the fit is judged.
        const TextValues values{99'999, kFortune};
        for (const char* key : {"unlockAssist", "army_energy_empty", "buy_energy_gold", "commend_reward_tip",
                                "commend_tip", "relife_tip", "key_cost_tip", "diamond_cost_tip", "hide_ads_tip"}) {
            pushTip({.par = scene, .key = key, .data = values});
            stop(fmt::format("tip_{}", key));
            game.tap("tip/center/close");
        }
        for (const char* key : {"notEnough", "castle_energy_empty", "all_army_energy_empty", "gameMode_2_tip_2",
                                "SdkNotInit", "SdkIniting", "egg_exp_tip"}) {
            pushErrorInfoTip({.par = scene, .key = key, .data = values});
            stop(fmt::format("notice_{}", key));
            // Notices are not tapped away like the tips above but taken out of the tree, so that
            // the next stop meets just its own.
            game.widget("notice").removeFromParent();
        }
    }

    void bounties() {
        open("down/task");
        stop("bounties");
        for (const EggRow& egg : retConfData<EggRow>()) {
            open(fmt::format("poster_{}/bg/btn", currencyName(egg.currency)));
            stop("bounties_" + egg.ID);
            game.tap("center/close");
        }
        game.tap("right_top/close");
    }

    void eggs() {
        open("down/egg");
        stop("eggs");
        // Each egg's list is looked at before the egg itself is tapped. The loop leaves the last
        // egg of the table tapped, and the capture below follows from there.
        for (const EggRow& egg : retConfData<EggRow>()) {
            visit("egg_" + egg.ID + "/list", "egg_list_" + egg.ID, "center/close");
            game.tap("egg_" + egg.ID + "/btn");
            stop("egg_" + egg.ID);
        }
        game.tap("center/capture");
        game.wait(2.5);
        stop("egg_hatched");
        game.tap("right_top/close");
    }

    void collection() {
        open("down/Figure");
        stop("collection");
        for (int race = 1; race <= 3; ++race)
            for (int type = 1; type <= 3; ++type)
                visit(fmt::format("cell_{}_{}/btn", race, type), fmt::format("collection_{}_{}", race, type),
                      "center/close");
        game.tap("right_top/close");
    }

    void team() {
        open("down/team");
        tapSlot(1);
        stop("team");
        visit("show/zz", "assists", "center/close");
        for (const int slot : kSlotOfEachKind) {
            // Slot 1 was tapped before the loop, so it is not tapped again if it already shows as
            // chosen.
            if (!game.shows(fmt::format("slot_{}/bg/show", slot))) tapSlot(slot);
            if (game.shows("show/cz")) game.tap("show/cz");
            game.wait(0.5);
            if (!game.shows("teamListLayer")) continue;  // A new player's slot may be locked.
            stop("candidates", slot);
            // The list is closed first because card() opens each card directly over teamLayer,
            // without going through the list.
            game.tap("center/close");
            game.step();
            for (const UnitRef unit : candidatesFor(slot)) card(slot, unit);
        }
        game.tap("btn_recommend");
        game.wait(3);
        stop("lineups");
    }

    // Reads the card of every candidate but pictures just the last one of the slot, which keeps
    // the number of pictures down. The candidate list must not be empty, since back() needs an
    // element.
    void card(int slot, UnitRef unit) {
        const bool isSample = unit == candidatesFor(slot).back();
        const std::string name = fmt::format("card_{}", slot);
        openUnitCard(game.widget("teamLayer"), {.index = slot, .ID = unit.ID, .flag = true});
        isSample ? stop(name, unit.ID) : read(name, unit.ID);
        if (game.shows("skill/btn") && game.isEnabled("skill/btn")) {
            game.tap("skill/btn");
            isSample ? stop("castle_skill", unit.ID) : read("castle_skill", unit.ID);
            // Closes the skill panel; the same path below then closes the card underneath it.
            game.tap("center/close");
        }
        game.tap("center/close");
        game.step();
    }

    // Both ends are included. All entries are read and the last is pictured, so stageEntries(1, 1)
    // pictures its single stage.
    void stageEntries(int first, int last) {
        game.enterScene("worldScene");
        for (int stage = first; stage <= last; ++stage) {
            hub().addLayer("enterStageLayer", false, stage);
            stage == last ? stop("stage", stage) : read("stage", stage);
            game.tap("right_top/close");
            game.step();
        }
    }

    // Sees one battle through all its endings. Running out of time and losing the castle can both
    // be undone by a revival, so they come first; the fall of the enemy castle ends the battle for
    // good.
    void battle(GameMode mode, int number) {
        const std::string name = mode == GameMode::tower ? "tower_" : "story_";
        MainScene& scene = startBattle(game, mode, number);
        // With the waves stopped, the enemies below are the ones this method spawns, and each is
        // struck down as soon as it appears.
        stopWaves(scene);
        game.tap("left_down/pt_1");
        for (int kill = 0; kill < 12; ++kill)
            spawnUnit(scene, Clan::enemy, 101, number, 2000).beAttackedCallBack(kFatal);
        game.wait(1);
        stop(name + "hud");

        game.tap("left_top/pause");
        awaitPanel("pause/next");
        stop(name + "pause");
        game.tap("pause/next");

        // Provides for the two revivals without taking anything from a rich player: 3 diamonds
        // become 10, while kFortune stays as it is.
        player().g_diamond = std::max<Amount>(player().g_diamond, 10);
        scene.timeLen = 1;
        reviveAfter(name + "timeup");
        scene.getCastle(Clan::player)->beAttackedCallBack(kFatal);
        reviveAfter(name + "defeat");
        scene.getCastle(Clan::enemy)->beAttackedCallBack(kFatal);
        awaitPanel("win/next");
        stop(name + "victory");
    }

    void reviveAfter(const std::string& ending) {
        awaitPanel("lose/next");
        stop(ending);
        game.tap("lose/next");
        game.tap("tip/center/ok");
    }

    void everyMenu() {
        hall();
        help();
        bounties();
        eggs();
        collection();
        team();
    }

    // Raises the state in place, without a restart. The new traveller name keeps the second
    // round's pictures from overwriting the first's, as it is part of the file name.
    void becomeVeteran() {
        traveller = "veteran";
        PlayerState& state = player();
        state.g_lv = MAX_LEVEL;
        state.g_gold = state.g_diamond = state.g_key = state.g_swap_ticket = kFortune;
        state.g_challenge_record = 299;
        state.g_comment_status = CommentStatus::rewarded;
        state.g_gift_save.total = 1;
        // The saved field is itself the counter: stages 1 to 249 get a record, and the loop leaves
        // 250 as the current stage.
        for (state.g_cur_stage = 1; state.g_cur_stage < 250; ++state.g_cur_stage)
            state.g_stage_data[state.g_cur_stage] = 111;
        for (auto& [id, task] : state.g_task_list) task = {.lv = 99, .record = 9'999'999};
        for (int slot = 1; slot <= std::ssize(TEAM_PANEL_ATTR); ++slot) {
            const std::vector<UnitRef> units = candidatesFor(slot);
            for (const UnitRef unit : units)
                grantUnit(unit) = {.energy = 999, .exp = 999'999'999, .lv = MAX_LEVEL, .skillLv = MAX_LEVEL};
            judgeUnitCanActivateInTeam(slot);
            // Odd slots take the last but one candidate and even slots the last: of five units,
            // slot 1 gets index 3 and slot 2 index 4. Neighbours that share candidates, such as 5
            // and 6, thus get different units, which matters because a unit can stand in one place
            // at a time. An odd slot needs at least two candidates, or at() throws.
            putInTeam(slot, units.at(units.size() - slot % 2 - 1).ID);
            state.g_team_guide_list.insert(slot);
        }
    }

    // ---- Getting about

    static worldScene& hub() { return dynamic_cast<worldScene&>(*director().runningScene()); }

    void open(std::string_view button) {
        game.tap(button);
        game.wait(0.6);
    }

    void open(const std::string& screen, LayerArg arg) {
        hub().addLayer(screen, false, arg);
        game.wait(0.6);
    }

    void visit(std::string_view button, const std::string& name, std::string_view close = "right_top/close") {
        open(button);
        stop(name);
        game.tap(close);
    }

    void tapSlot(int slot) { game.tap(fmt::format("slot_{}", slot)); }

    void leafThrough(const std::string& name) {
        const auto& pages = dynamic_cast<PageView&>(game.widget("pv"));
        const Rect box = pages.screenBox();
        // The drag runs from 40% of the width right of the centre to 40% left of it, for example
        // from 384 to -384 on a box 960 wide, and so stays inside the view while turning one page.
        const Vec2 reach{0.4 * box.width, 0};
        for (int page = 1; page <= pages.pageCount(); ++page) {
            stop(name, page);
            game.drag(box.center() + reach, box.center() - reach);
            game.wait(0.6);
        }
    }

    /// Until the panel with that widget has settled, and whatever covered it has been read and put away.
    void awaitPanel(std::string_view widget) {
        if (!game.waitUntil([&] { return game.shows(widget); }, 20)) fail("no panel with {} came", widget);
        game.wait(1);
        if (game.shows("upLvLayer")) stop("level_up");
        // The level-up layer leaves by itself and is waited out; the advert has to be closed by a
        // tap.
        game.waitUntil([this] { return !game.shows("upLvLayer"); }, 20);
        if (game.shows("adsLayer")) {
            stop("advert");
            game.tap("right_top/close");
        }
        game.wait(1);
    }

    // ---- Looking

    void read(const std::string& name, int number) {
        proofreader.read(game, fmt::format("{} {} {}", traveller, name, number));
    }
    void stop(const std::string& name, int number) { stop(fmt::format("{}_{}", name, number)); }
    void stop(const std::string& name) {
        proofreader.read(game, traveller + " " + name);
        // Without the variable getenv returns null and the stop is just read. With it, a file is
        // called, for example, en_960x640-newcomer-title.png.
        if (const char* folder = std::getenv("KARNVOLT_TOUR_SHOTS"))
            game.shot(fmt::format("{}/{}-{}-{}.png", folder, GetParam().name(), traveller, name));
    }

    // GoogleTest sets the parameter before it constructs the fixture, so GetParam() can already be
    // used in this initializer.
    Driver game{{.platform = Platform::ios, .size = GetParam().size}};
    Proofreader proofreader;
    std::string traveller = "newcomer";
};

// The proofreader gathers its findings along the way and they are checked once at the end, so one
// run reports the trouble of all screens together.
TEST_P(Tour, EveryTextCanBeRead) {
    title();
    tutorial();
    everyMenu();
    stageEntries(1, 1);
    dialogs();
    player().g_exp = expNeededAt(player().g_lv) - 1;  // A rise in level is due.
    battle(GameMode::story, 1);

    becomeVeteran();
    everyMenu();
    // Covers exactly the second world, from its first stage to its last.
    stageEntries(kStagesPerWorld + 1, 2 * kStagesPerWorld);
    battle(GameMode::story, 200);
    battle(GameMode::tower, 300);

    const std::string findings = proofreader.report();
    EXPECT_TRUE(findings.empty()) << findings;
}

// Yields 16 runs: English at three extra sizes, then 13 languages at the default 960x640, English
// among them.
std::vector<Itinerary> itineraries() {
    std::vector<Itinerary> all{{"en", {1136, 640}}, {"en", {1386, 640}}, {"en", {960, 720}}};
    for (const char* mark : {"en", "cn", "jp", "big5", "fre", "kor", "spa", "por", "ger", "ita", "thai", "arb", "rus"})
        all.push_back({mark});
    return all;
}

INSTANTIATE_TEST_SUITE_P(Languages, Tour, testing::ValuesIn(itineraries()),
                         [](const auto& test) { return test.param.name(); });

}  // namespace
}  // namespace game
