/*
 * Puts the game into a battle and steers it from a test. startBattle stores the choice in the
 * player's state and enters the scene, then dismissLoading waits, taps and hands over what
 * runningBattle finds. The other helpers work on that scene.
 */
#include "driver/Battle.h"

#include "battle/scene/BattleArt.h"
#include "battle/wave/Spawner.h"
#include "engine/ui/ScrollView.h"

namespace game {

MainScene& runningBattle() {
    auto* scene = dynamic_cast<MainScene*>(director().runningScene());
    if (!scene || !scene->getCastle(Clan::enemy)) fail("no battle has started");
    return *scene;
}

MainScene& dismissLoading(Driver& driver) {
    constexpr double kLongestLoad = 5;
    if (!driver.waitUntil([&] { return driver.shows("loadingLayer/skip"); }, kLongestLoad))
        fail("the battle did not load");
    driver.tap(screenCenter());
    return runningBattle();
}

MainScene& startBattle(Driver& driver, GameMode mode, int stageOrFloor) {
    // The scene is entered by name alone, so mode and stage must be in the player's state
    // beforehand.
    player().g_gameMode = mode;
    (mode == GameMode::tower ? player().g_stage_data_challenge : player().g_cur_stage) = stageOrFloor;
    driver.enterScene("MainScene");
    return dismissLoading(driver);
}

MainScene& startEmptyBattle(Driver& driver, int stage) {
    MainScene& scene = startBattle(driver, GameMode::story, stage);
    stopWaves(scene);
    return scene;
}

void stopWaves(MainScene& scene) {
    scene.logicLayer->stopAllActions();
    scene.logicLayer->removeAllChildren();
}

fightUnit& spawnUnit(MainScene& scene, Clan clan, int ID, int lv, double x) {
    BattleArt art;
    art.addUnit(soldierRow(ID).ID);
    art.loadNow();
    fightUnit& unit = addUnit(scene, scene, {.clan = clan, .ID = ID, .lv = lv});
    unit.animNode->setPosition({x, unit.bodyPosition().y});
    return unit;
}

void waitBattleTime(Driver& driver, double seconds) {
    // At time scale 2, 6 seconds of battle need a wait of 3.
    driver.wait(seconds / director().timeScale());
}

void lookAt(MainScene& scene, double x) {
    // With the screen's centre at 480, an x of 1000 asks for an inner position of -520.
    scene.bgUI->get<ScrollView>("left_bottom/sv_world").setInnerPosition({screenCenter().x - x, 0});
}

}  // namespace game
