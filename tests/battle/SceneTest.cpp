/*
 * Drives whole battle scenes and checks their edges: what a mode and number select on the way in,
 * what the loading layer lets through, who hears an event sent on the scene, and in what order the
 * scene's parts are destroyed. The tests of opening, loading and teardown each make their own
 * Driver, because they must control how a battle starts or ends. The event test takes its scene
 * from the Field fixture instead, and calls start() first.
 */
#include "battle/Field.h"
#include "battle/hud/Minimap.h"
#include "battle/wave/Spawner.h"
#include "runtime/ui/HelpPage.h"

namespace game {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// What a battle makes of the mode and number that it is entered with.
struct Opening {
    GameMode mode{};
    int number = 0;  ///< The story stage or the tower floor.
    // Counted from 1 in the expectations below.
    int world = 0;
    int stageIndex = 0;  ///< In the tower, the floor's map and castle are given instead.
    int map = 0;
    int castle = 0;
};

// Story numbers run on across worlds while the stage index starts again: 100 is index 100 of world
// 1, and 101 is index 1 of world 2. The rows sit on that border on purpose, where an error of one
// would show.
TEST(Openings, EachModeFindsItsWorldStageMapAndCastle) {
    Driver driver;
    for (const Opening& opening : {Opening{GameMode::story, 101, 2, 1},
                                   {GameMode::story, 100, 1, 100},
                                   {GameMode::tutorial, 1, 1, 0},
                                   {GameMode::tower, 41, 2, 0, 9, 1},
                                   {GameMode::tower, 6, 1, 0, 2, 6},
                                   {GameMode::tower, 101, 3, 0, 1, 21}}) {
        SCOPED_TRACE(fmt::format("mode {} number {}", static_cast<int>(opening.mode), opening.number));
        const MainScene& scene = startBattle(driver, opening.mode, opening.number);
        EXPECT_EQ(scene.worldIndex, opening.world);
        // Stands before the tower's early exit, so that the tower is also checked for having no
        // missions.
        EXPECT_EQ(scene.missionList.has_value(), opening.mode == GameMode::story);
        if (opening.mode == GameMode::tower) {
            EXPECT_EQ(scene.mapID, opening.map);
            EXPECT_EQ(scene.getCastle(Clan::enemy)->ID, opening.castle);
            // Grows by 2 a floor up to a cap: floor 6 gives 42 and floor 41 gives 112, while floor
            // 101 would give 232 and is held at 200.
            EXPECT_EQ(scene.ledger.castleFoodLimit(), std::min(200, 30 + 2 * opening.number));
            // Tower rows leave stageIndex at 0, so the stage table must not be consulted for them.
            continue;
        }
        const StageRow& stage = stageRow(opening.stageIndex);
        EXPECT_EQ(scene.stageIndex, opening.stageIndex);
        EXPECT_EQ(scene.mapID, stage.mapID);
        EXPECT_EQ(scene.getCastle(Clan::enemy)->ID, stage.castleID);
        EXPECT_EQ(scene.getCastle(Clan::enemy)->lv, stage.castleLv);
        if (opening.mode == GameMode::tutorial) {
            EXPECT_EQ(player().g_cur_stage, 0);
        }
    }
}

TEST(Loading, ShowsTheNextHelpPageAndLetsATapThroughOnlyOnceAllIsLoaded) {
    Driver driver;
    // Starts on the last page, so that the index has to wrap to 1 instead of running past the
    // pages there are.
    player().g_help_exhibit_index = kHelpPages;
    player().g_gameMode = GameMode::story;
    driver.enterScene("MainScene");
    EXPECT_TRUE(driver.shows(fmt::format("help{0}/help{0}1", kHelpPages)));
    EXPECT_EQ(player().g_help_exhibit_index, 1);

    // An assertion that stops the test, since the tap below proves nothing once loading has
    // finished.
    ASSERT_FALSE(driver.shows("loadingLayer/skip"));
    driver.tap(screenCenter());
    EXPECT_TRUE(driver.shows("loadingLayer"));
    // The player's castle does not exist yet, so the battle behind the layer is still to be built.
    EXPECT_FALSE(dynamic_cast<const MainScene&>(*director().runningScene()).getCastle(Clan::player));

    const MainScene& scene = dismissLoading(driver);
    EXPECT_FALSE(driver.shows("loadingLayer"));
    EXPECT_THAT(driver.log(), Contains(HasSubstr(fmt::format("bgm{}", scene.mapID))));
}

using Channel = Field;

TEST_F(Channel, DeliversInOrderAndOnlyToThoseWhoListenedWhenItWasSent) {
    start();
    std::vector<std::string> heard;
    const auto listen = [&](Node& node, const std::string& name, const std::function<void(BattleEvent)>& then = {}) {
        scene->addEventNode(node, [&heard, name, then](BattleEvent event, fightUnit*) {
            // Must come first: the label below calls whatever is not updateGold "full", which
            // holds for just these two events.
            if (event != BattleEvent::updateGold && event != BattleEvent::itemFull) return;
            heard.push_back(name + (event == BattleEvent::updateGold ? " gold" : " full"));
            // Runs after the entry is noted, so that anything sent from inside the callback is
            // listed behind the event that caused it.
            if (then) then(event);
        });
    };
    Node& first = scene->add<Node>();
    Node& gone = scene->add<Node>();
    bool joined = false;
    listen(first, "first", [&](BattleEvent event) {
        // The event is tested before the flag is exchanged, so the itemFull sent from here, which
        // comes back to this same listener, neither sets the flag nor sends again. The second
        // updateGold finds the flag set and stops.
        if (event != BattleEvent::updateGold || std::exchange(joined, true)) return;
        listen(scene->add<Node>(), "late");
        scene->sendEvent(BattleEvent::itemFull);
    });
    listen(gone, "gone");
    // Leaves before anything is sent, and so must be missing from the list altogether.
    gone.removeFromParent();

    scene->sendEvent(BattleEvent::updateGold);
    scene->sendEvent(BattleEvent::updateGold);
    // The first updateGold reaches "first", which adds "late" and sends itemFull to both. "late"
    // does not get the updateGold that was under way when it joined, but it does get the second
    // one, after "first".
    EXPECT_THAT(heard, testing::ElementsAre("first gold", "first full", "late full", "first gold", "late gold"));
}

/// When it is destroyed, notes what the layers of the units' marks still hold.
class TeardownProbe : public Node {
public:
    using Counts = std::vector<std::size_t>;
    // Keeps a reference to `seen`, which must therefore outlive the probe and the scene that owns
    // it.
    TeardownProbe(std::vector<Handle<Node>> layers, Counts& seen) : layers_(std::move(layers)), seen_(seen) {}
    TeardownProbe(const TeardownProbe&) = delete;
    TeardownProbe& operator=(const TeardownProbe&) = delete;
    ~TeardownProbe() override { seen_ = countsOf(layers_); }

    static Counts countsOf(const std::vector<Handle<Node>>& layers) {
        Counts counts;
        // A layer that is already destroyed counts as 0, just like an empty one.
        for (const Handle<Node>& layer : layers) counts.push_back(layer ? layer->children().size() : 0);
        return counts;
    }

private:
    std::vector<Handle<Node>> layers_;
    Counts& seen_;
};

TEST(Teardown, UnitsGoWithTheBattleWithoutReachingIntoTheLayersAroundThem) {
    // The probe goes after the units and before the layers that hold their bars, icons and minimap dots.
    for (const bool unitsGoFirst : {true, false}) {
        SCOPED_TRACE(unitsGoFirst ? "units before the HUD and the field" : "units after them");
        // Declared outside the block below, because the probe writes to `seen` while the block's
        // Driver takes the scene down.
        TeardownProbe::Counts before, seen;
        {
            Driver driver;
            MainScene& scene = startEmptyBattle(driver);
            for (const int ID : {101, 203, 501}) {
                spawnUnit(scene, Clan::player, ID, 1, 900).beAttackedCallBack(1);
                spawnUnit(scene, Clan::enemy, ID, 1, 1200).beAttackedCallBack(1);
            }
            fightUnit& sent = addUnit(*scene.logicLayer, scene, {.clan = Clan::enemy, .ID = 101});
            buffSystem::extend(sent, 2);
            driver.step();

            const std::vector<Handle<Node>> layers{minimapOf(scene), scene.damEffctLayer, scene.sprLayer};
            before = TeardownProbe::countsOf(layers);
            for (Node* layer : {static_cast<Node*>(scene.gui.get()), static_cast<Node*>(scene.bgUI.get())})
                layer->setZ(unitsGoFirst ? 1 : -1);
            // With the units first, they share z 0 with the probe, which was added later and so
            // follows them, and the GUI and field wait at 1. Otherwise the GUI and field go first
            // at -1, and units and probe follow at 1.
            scene.logicLayer->setZ(unitsGoFirst ? 0 : 1);
            scene.add<TeardownProbe>(layers, seen).setZ(unitsGoFirst ? 0 : 1);
            (void)scene.children();
        }
        // Units that go first must leave their marks where they are, so the counts match those
        // taken before. When the layers go first, the probe finds three dead handles, hence three
        // zeros.
        EXPECT_EQ(seen, unitsGoFirst ? before : TeardownProbe::Counts(3, 0));
    }
}

}  // namespace
}  // namespace game
