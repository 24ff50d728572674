/*
 * Fills the node_head card through applyPortraitScript and checks what it shows just below and
 * just at each limit. The tests set up player() and the unit's record first, then fill a card and
 * read its widgets. The limits are taken from the table rows and upLvByGap, so a change of balance
 * in the tables does not break the tests.
 */
#include <gmock/gmock.h>

#include "driver/Driver.h"
#include "engine/render/Assets.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutReader.h"
#include "runtime/rules/gameFormula.h"
#include "runtime/tables/UnitRows.h"
#include "runtime/ui/Portraits.h"

namespace game {
namespace {

constexpr UnitRef kSoldier{cardType::army, 102}, kBoss{cardType::army, 501};
constexpr UnitRef kCastle{cardType::castle, 2}, kItemSkill{cardType::skill, 2};

/// The card's limits that lie between the cases of a rule: the level at which a unit wakes, the player level that
/// an upgrade waits for, and the castle whose only way up is its skill.
class PortraitTest : public testing::Test {
protected:
    PortraitTest() { player().g_enter_again = true; }

    // Loads a new card each time, which destroys the last one; a reference from an earlier fill is
    // then dangling. The newest card stays reachable through the member.
    Widget& fill(const PortraitArgs& args) {
        card = loadLayout("gui/node_head");
        applyPortraitScript(*card, args);
        return *card;
    }

    bool badged(const PortraitArgs& args) { return fill(args).get("warn").isVisible(); }

    // Members are destroyed in reverse order, so the card goes before the game it was loaded in.
    Driver game;
    std::unique_ptr<Widget> card;
};

TEST_F(PortraitTest, AnEnemyWakesAtItsWakeLevel) {
    const int soldierWakes = soldierRow(kSoldier.ID).wake_lv, bossWakes = soldierRow(kBoss.ID).wake_lv;
    const auto enemy = [](UnitRef unit, int lv) { return PortraitArgs{.unit = unit, .lv = lv, .isEnemy = true}; };

    EXPECT_EQ(fill(enemy(kSoldier, soldierWakes)).get("btn/head").color(), ARMY_COLOR_STYLE.OUR_WAKE);
    EXPECT_TRUE(fill(enemy(kSoldier, soldierWakes)).get("btn/head").tintKeepsLight());
    EXPECT_EQ(fill(enemy(kSoldier, soldierWakes - 1)).get("btn/head").color(), ARMY_COLOR_STYLE.DEFAULT);
    // A boss wakes by changing its picture, 5011 to 5012, and keeps the default tint; a soldier
    // keeps its picture and is tinted.
    EXPECT_EQ(fill(enemy(kBoss, bossWakes)).get<Image>("btn/head").frame(), assets().frame("soldier5012.png"));
    EXPECT_EQ(card->get("btn/head").color(), ARMY_COLOR_STYLE.DEFAULT);
    EXPECT_EQ(fill(enemy(kBoss, bossWakes - 1)).get<Image>("btn/head").frame(), assets().frame("soldier5011.png"));
}

TEST_F(PortraitTest, AnUpgradeThatWaitsForThePlayersLevelIsNoBadge) {
    // Gold and experience are far more than enough, which leaves the player's level as the only
    // thing in the way.
    player().g_gold = 1'000'000'000;
    UnitRecord& soldier = grantUnit(kSoldier);
    soldier.lv = 3;
    soldier.exp = 1'000'000'000;
    const int needed = upLvByGap(soldier.lv, soldierRow(kSoldier.ID).up_lv_gap);

    player().g_lv = needed - 1;
    EXPECT_FALSE(badged({.unit = kSoldier, .index = 1}));
    player().g_lv = needed;
    EXPECT_TRUE(badged({.unit = kSoldier, .index = 1}));
    EXPECT_FALSE(badged({.unit = kSoldier, .isFigure = true}));
}

TEST_F(PortraitTest, ACastleWhoseSkillCanRiseIsBadgedThoughItCannot) {
    player().g_gold = 1'000'000'000;
    UnitRecord& castle = grantUnit(kCastle);
    castle.lv = 3;
    // One level short, so the castle itself cannot rise. At castle level 3 its skill can rise from
    // 2 but not from 3, and only the former earns the badge.
    player().g_lv = upLvByGap(castle.lv, castleRow(kCastle.ID).up_lv_gap) - 1;

    castle.skillLv = castle.lv;
    EXPECT_FALSE(badged({.unit = kCastle, .index = 7}));
    castle.skillLv = castle.lv - 1;
    EXPECT_TRUE(badged({.unit = kCastle, .index = 7}));
}

TEST_F(PortraitTest, AnItemSkillShowsItsEnergyAndFightsOnlyFromAnItemSlot) {
    grantUnit(kItemSkill).energy = 7;
    // Each call fills a new card, so the team list is read afresh. Asking for slot 9 is not
    // enough: the skill must also stand in that slot.
    const auto shown = [this] { return fill({.unit = kItemSkill, .index = 9}).get("status").isVisible(); };
    EXPECT_FALSE(shown());
    EXPECT_EQ(card->get<Label>("energy/value").text(), "7");
    EXPECT_TRUE(card->get("lv").isVisible());
    player().g_team_list[9] = kItemSkill.ID;
    EXPECT_TRUE(shown());
}

}  // namespace
}  // namespace game
