#pragma once

#include <array>
#include <string_view>

#include "engine/base/Geometry.h"
#include "runtime/tables/Currency.h"

/// The numbers of the game that no table holds.
namespace game {

inline constexpr double BATTLE_LINE_LENGTH = 3580;
/// Seconds on a battle's clock.
inline constexpr int TIME_LENGTH = 360;
inline constexpr int MAX_LEVEL = 105;

/// The time scales of a battle.
struct GameSpeeds {
    double battle, battlePlus;
};
inline constexpr GameSpeeds GAME_SPEED{.battle = 1.5, .battlePlus = 2.5};

/// The action tags of a unit's body.
enum ENUM_UNIT_ACT : int { ACT_ANIM = 1, ACT_MOVE = 2, ACT_CALL_1 = 3, ACT_CALL_2 = 4 };

enum class SlotType { soldier = 1, boss = 2, castle = 3, itemSkill = 4 };

struct TeamSlot {
    int index;  ///< 1 to 9.
    SlotType type;
    int size;    ///< Of the soldiers that it takes; 0 for the other types.
    int unlock;  ///< The player level that opens it.
    int yq;      ///< The number of its background picture.
    bool guide;  ///< Runs the first-unit guide.
};

inline constexpr std::array<TeamSlot, 9> TEAM_PANEL_ATTR{{
    {.index = 1, .type = SlotType::soldier, .size = 1, .unlock = 1, .yq = 1},
    {.index = 2, .type = SlotType::soldier, .size = 2, .unlock = 1, .yq = 1},
    {.index = 3, .type = SlotType::soldier, .size = 3, .unlock = 1, .yq = 1},
    {.index = 4, .type = SlotType::soldier, .size = 4, .unlock = 1, .yq = 1, .guide = true},
    {.index = 5, .type = SlotType::boss, .unlock = 1, .yq = 0},
    {.index = 6, .type = SlotType::boss, .unlock = 7, .yq = 0},
    {.index = 7, .type = SlotType::castle, .unlock = 1, .yq = 2},
    {.index = 8, .type = SlotType::itemSkill, .unlock = 1, .yq = 3},
    {.index = 9, .type = SlotType::itemSkill, .unlock = 10, .yq = 3},
}};
inline constexpr int kCastleSlot = 7;
/// The castle that fights without energy, and wins none.
inline constexpr int kFreeCastle = 1;

/// Slots count from 1.
constexpr const TeamSlot& teamSlot(int index) {
    return TEAM_PANEL_ATTR.at(static_cast<std::size_t>(index - 1));
}

struct GuideUnit {
    int slot, ID, lv;
};

/// The team of the tutorial battle.
inline constexpr std::array<GuideUnit, 7> GUIDE_TEAM{{
    {.slot = 1, .ID = 106, .lv = 100},
    {.slot = 2, .ID = 205, .lv = 100},
    {.slot = 3, .ID = 305, .lv = 100},
    {.slot = 5, .ID = 508, .lv = 18},
    {.slot = 6, .ID = 512, .lv = 10},
    {.slot = 7, .ID = 40, .lv = 5},
    {.slot = 8, .ID = 3, .lv = 20},
}};

/// The currencies in the order of the bounty tabs.
inline constexpr std::array WANTED_TYPE{Currency::gold, Currency::diamond, Currency::key, Currency::ticket};

struct ArmyColorStyle {
    Color DEFAULT{255, 255, 255};
    Color OUR_WAKE{224, 73, 126};
    Color EMY_BEFORE_WAKE{188, 252, 131};
    Color EMY_WAKE{48, 91, 233};
    Color ENERGY_EMPTY{204, 66, 71};
    Color ENERGY_FULL{81, 219, 155};
    Color LOCK{199, 41, 51};
    Color LV_UNLOCK{45, 255, 178};
};
inline constexpr ArmyColorStyle ARMY_COLOR_STYLE;

struct Leaderboards {
    std::string_view endlessStage = "karnvolt.towerstage";
    std::string_view lv = "karnvolt.level";
    std::string_view score = "karnvolt.score";
    std::string_view stage = "karnvolt.storystage";
    std::string_view wanted = "karnvolt.task";
};
inline constexpr Leaderboards em_game_center;

/// An amount of each currency.
struct Bundle {
    Amount diamond = 0, gold = 0, key = 0, ticket = 0;
};
inline constexpr Bundle GIFT_PACKER{.diamond = 500, .gold = 100000, .key = 100, .ticket = 30};
/// For rating the game.
inline constexpr Bundle COMMENT_REWARD{.diamond = 100, .gold = 10000, .key = 24};
/// Diamonds, paid once for following a cross-promotion.
inline constexpr Amount DOWNLOAD_REWARD = 20;
// HIDE_ADS_COST, GIFT_PRODUCT_ID and DEBUG_FLAG are the game's names for them without a leading underscore: C++
// reserves names that begin with an underscore and a capital letter.

/// Diamonds that switch the cross-promotion off.
inline constexpr Amount HIDE_ADS_COST = 900;
inline constexpr std::string_view GIFT_PRODUCT_ID = "karnvolt_gift_1";
/// US dollars.
inline constexpr double kGiftPrice = 4.99;

/// Offers the share reward after every won battle on iOS.
inline constexpr bool DEBUG_FLAG = false;

/// The rating page, and the link sent with a share. The cross-promotion's addresses are in the table "ads".
inline constexpr std::string_view APP_COMMENT_URL = "https://store.example.com/karnvolt";
inline constexpr std::string_view COMPANY_URL = "https://www.example.com/games";

}  // namespace game
