#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/base/Geometry.h"
#include "runtime/tables/Currency.h"

namespace game {

/// What an open team slot or assist cell holds while it is empty.
inline constexpr int kNoUnit = -1;

/// An owned soldier, boss, castle or item skill, as it starts out. Item skills gather no `exp`, and only castles have a
/// `skillLv`.
struct UnitRecord {
    int energy = 20;
    Amount exp = 0;  ///< A running total: upgrades do not spend it.
    int lv = 1;
    int skillLv = 1;

    friend bool operator==(const UnitRecord&, const UnitRecord&) = default;
};
/// By unit ID.
using Roster = std::map<int, UnitRecord>;

struct AssistCell {
    int id = kNoUnit;
    int key = 0;  ///< The keys that open a locked cell.

    bool isLocked() const { return key > 0; }
    bool isOccupied() const { return id > 0; }
    friend bool operator==(const AssistCell&, const AssistCell&) = default;
};
/// By cell, 1 to 9.
using AssistGrid = std::map<int, AssistCell>;

struct TaskRecord {
    int lv = 0;  ///< Levels claimed so far.
    Amount record = 0;
};

/// The free draws of one egg kind.
struct EggRecord {
    int lv = 0;          ///< The player level that brings the next one.
    int num = 0;         ///< Not yet used.
    bool guide = false;  ///< Its content list has been opened.
};

struct GiftRecord {
    int total = 0;  ///< Packs bought.
    int open = 0;
};

enum class Switch { ON, OFF };
enum class GameMode { tutorial = 0, story = 1, tower = 2 };
enum class SpeedMode { normal = 1, fast = 2 };
enum class CommentStatus { notOffered = 0, offered = 1, rewarded = 2 };

constexpr Switch toggled(Switch position) {
    return position == Switch::ON ? Switch::OFF : Switch::ON;
}

/// Everything that the game knows about the player. Screens and battles change it in place, and call `SaveData` when a
/// change should last. Pay through state/Wallet.h.
struct PlayerState {
    int g_lv = 1;
    Amount g_exp = 0;  ///< Towards the next level.
    Amount g_gold = 0;
    Amount g_diamond = 0;
    Amount g_key = 0;
    Amount g_swap_ticket = 0;

    Roster g_army_list;
    Roster g_castle_list;
    Roster g_skill_list;
    std::map<int, int> g_team_list;           ///< Slot to unit or `kNoUnit`; a locked slot has no entry.
    std::map<int, AssistGrid> g_assist_list;  ///< By team slot.
    std::set<int> g_team_guide_list;          ///< The slots whose first-unit guide is done.

    std::map<int, int> g_stage_data;  ///< Won stages to their mission flags, a decimal digit each.
    int g_challenge_record = 0;       ///< The highest tower floor won.
    std::map<int, TaskRecord> g_task_list;
    std::map<Currency, EggRecord> g_capture_save;
    GiftRecord g_gift_save;

    int game_language_id = 1;
    Switch g_AudioFlag = Switch::ON;
    Switch g_bgmFlag = Switch::ON;
    Switch g_missionFlag = Switch::ON;
    SpeedMode g_game_speed_mode = SpeedMode::normal;
    bool g_warning_arrow_close_flag = false;  ///< Hides the arrow that warns of the enemy castle's skill.

    CommentStatus g_comment_status = CommentStatus::notOffered;
    bool g_enter_again = false;            ///< The tutorial battle has ended.
    bool g_enter_chanllenge_flag = false;  ///< The tower's entry has been opened.
    bool g_help_warning = false;           ///< The help has been opened.
    bool g_enter_figure_flag = false;      ///< The figures have been opened.
    bool g_lan_guide = false;              ///< A language has been picked.
    bool g_capture_guide = false;          ///< An egg has been drawn.
    bool g_assist_guide_flag = false;      ///< Only kept for the record's sake.
    bool g_ads_reward_flag = false;        ///< The download reward has been paid.
    bool g_ads_hide_flag = false;
    int g_ads_index = 1;  ///< The next cross-promotion to show.

    // The rest lasts for one run.
    std::string game_language;  ///< The mark of the current language pack.
    GameMode g_gameMode = GameMode::story;
    int g_cur_stage = 1;
    int g_stage_data_challenge = -1;         ///< The tower floor to play.
    int g_help_exhibit_index = 1;            ///< The help page of the next loading screen.
    int g_screenListener = 0;                ///< The touch mask's handle while it is on.
    std::optional<Rect> g_filterScreenMask;  ///< Where touches pass the touch mask.
    bool g_share_reward = false;             ///< A share reward is pending.
    double g_result = 0;                     ///< The last formula's value.
};

inline PlayerState& player() {
    static PlayerState state;
    return state;
}

}  // namespace game
