#pragma once

#include <deque>
#include <map>
#include <optional>

#include "battle/result/EnergyDrops.h"
#include "battle/scene/BattleEvents.h"
#include "battle/scene/Ledger.h"
#include "battle/scene/Lineup.h"
#include "battle/scene/Missions.h"
#include "battle/scene/Talents.h"
#include "battle/unit/UnitList.h"
#include "battle/unit/fightUnit.h"
#include "engine/ui/Widget.h"
#include "runtime/state/PlayerState.h"
#include "runtime/tables/StageRows.h"

namespace game {

class Spawner;
class castle;
class loadingLayer;

/// One battle, in whichever mode the player's state names. It loads both sides' art behind a help page, lays out the
/// field and the HUD, and at a tap raises the castles and starts the waves.
///
/// From then on it is the `delegate` of every unit, projectile, skill, control and panel, all of which it outlives: the
/// record that they share, the channel over which they talk, and the judge of how the battle ends.
///
/// Soul, food and earnings live in its `Ledger`. Of the rest, others read through const access and change it through
/// operations that say what they mean; the fields that stay plain are those that others own (the unit lists, the
/// talents, the clock that the HUD counts down, the tutorial's step).
class MainScene : public Node {
public:
    MainScene();

    // ---- Which battle this is
    const int worldIndex;
    const int stageIndex;  ///< 0 in the tutorial; not used in the tower.
    const int mapID;
    const std::vector<LineupSlot> lineup = currentLineup();
    /// Those of the line-up that have paid their way in and have a control in the HUD.
    const std::vector<LineupSlot>& slotsInPlay() const { return slotsInPlay_; }
    std::optional<Missions> missionList;  ///< In the story.

    // ---- The two sides
    /// In order of arrival, each castle first. Units keep their own entries up to date.
    PerClan<UnitList> all_army_list;
    PerClan<Talents> talentList;
    /// Soul, food and earnings: every change goes through it.
    Ledger ledger{*this};
    int gameState() const { return gameState_; }  ///< The phase of the enemy's waves, 1 to 3.
    bool bossGate() const { return bossGate_; }   ///< A boss may join them.
    /// Outside the tower any hit on a castle lets a boss join the waves; in the tower a fall or a fallen boss does.
    void openBossGate() { bossGate_ = true; }
    /// A boss has come out, or a new phase begins.
    void closeBossGate() { bossGate_ = false; }

    // ---- What the player has earned and spent
    std::map<int, double> armyExpDistributionList;  ///< By own kind, the hit points deployed.
    std::optional<EnergyDrops> energyData;          ///< In the tower.
    int relifeNum() const { return relifeNum_; }    ///< Revives so far.
    int lvRec = player().g_lv;                      ///< The player level up to which a rise has been shown.

    // ---- How it runs
    double timeLen = TIME_LENGTH;
    double gameSpeed() const { return gameSpeed_; }
    bool gamePause() const { return gamePause_; }
    bool isGamePause() const { return isGamePause_; }  ///< A castle has fallen, and no revive has followed.
    GuideStep guideStep = GuideStep::none;

    // ---- The item skill that the next tap on the field casts
    const std::optional<int>& chooseItemSkill() const { return chooseItemSkill_; }
    void chooseItem(int ID) { chooseItemSkill_ = ID; }
    void unchooseItem() { chooseItemSkill_.reset(); }
    /// Gives false while an item button's last tap is still too recent to allow another; else holds the item buttons
    /// until `releaseItemTaps`.
    bool takeItemTap() { return !std::exchange(skillEnter_, true); }
    void releaseItemTaps() { skillEnter_ = false; }

    // ---- Its nodes
    Handle<Widget> bgUI, gui;
    /// In the field's coordinates. The numbers, hit-point bars and buff icons lie over the HUD, so that nothing a
    /// unit shows hides under it, and follow the field as it scrolls.
    Handle<Node> sprLayer, damEffctLayer, battleEffctLayer;
    Handle<Spawner> logicLayer;
    Handle<Node> warningArrow;

    /// Null before the start.
    castle* getCastle(Clan clan) const;
    const LineupSlot& castleData() const;

    using EventListener = std::function<void(BattleEvent event, fightUnit* unit)>;
    /// The listener stays for as long as its node.
    void addEventNode(Node& node, EventListener listener);
    /// Delivers at once, in order of registration, to those who listened when it was called. Events may nest.
    void sendEvent(BattleEvent event, fightUnit* unit = nullptr);
    /// Tells the tutorial, if it stands at that step, that the player has done what the step asks.
    void sendGuideStep(GuideStep step);
    void sendGameEvent(GameEvent event);

    void setArmyDistribution(int ID, double hp) { armyExpDistributionList[ID] += hp; }
    /// Runs the battle at the speed that the player has chosen.
    void applySpeed();

    /// A pause holds only the nodes put on its list: polls, buffs, projectiles and skills run on.
    void addInManager(Node& node);
    /// Holds the battle under the pause panel.
    void openPausePanel();
    /// Takes the panel away and lets the battle go on at its speed.
    void resume();
    /// Resumes a lost battle with a whole castle, a full clock and gauge, and the enemy back at its gate.
    void relife();
    /// The panel has booked the battle: nothing that still happens on the field can end it again.
    void close() { isClosed_ = true; }
    /// The battle is decided: the winners cheer and the losers stand.
    void setGamePause(Clan winner);

protected:
    void onEnterTransitionFinish() override;
    void onExit() override;
    void update(double dt) override;
    void draw(Canvas& canvas, const Transform& toScreen, double opacity) override;

private:
    struct Listener {
        Handle<Node> node;
        EventListener NodeEventListener;
    };

    void loadBackground();
    /// Lays the marks of the units over the field where it stands now.
    void followField();
    void loadRes();
    void loadGui();
    void startGame();
    void listenForItemCasts();
    void setEnemyTalent();
    void enterPhase(int phase);
    void openWarning();
    void setPaused(bool paused);
    void end(Outcome outcome);
    void openPanel(Outcome outcome);

    std::vector<LineupSlot> slotsInPlay_;
    int relifeNum_ = 0;
    double gameSpeed_ = GAME_SPEED.battle;
    bool gamePause_ = false;
    bool isGamePause_ = false;
    int gameState_ = 1;
    bool bossGate_ = false;
    std::optional<int> chooseItemSkill_;
    bool skillEnter_ = false;  ///< An item button has just been tapped.

    Handle<loadingLayer> loadingLayer_;
    std::deque<Listener> eventList_;
    int deliveries_ = 0;  ///< Under way, one inside another. The list must not shrink under them.
    std::vector<Handle<Node>> sceneManager_;

    Handle<Node> panel_;
    bool hasEnded_ = false;
    bool isClosed_ = false;
    std::optional<Outcome> waitingEnd_;  ///< An ending that came behind another, due after a revive.
};

}  // namespace game
