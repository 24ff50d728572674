/*
 * Converts each member of the player's state to and from JSON. A table of entries pairs a member's
 * name and save field with two function pointers, which `variable` fills in from a pointer to the
 * member. Writing goes through the `write` overloads, which call each other for nested maps;
 * reading goes through `as`, which starts from a fresh value and lets the matching `read` overload
 * fill it. The two sides must agree on field names and on what may be left out, because a field
 * that is not found keeps its start value.
 */
#include "runtime/state/PlayerVariables.h"

#include <nlohmann/json.hpp>

#include "engine/base/Fault.h"
#include "runtime/tables/Text.h"

namespace game {
namespace {

using nlohmann::json;

/// Leaves room to count on from any stored number without overflowing.
constexpr double kLargestCount = 1e9;

// The other numeric readers pass through here, so they take "12" as well as 12. A JSON flag, null
// or table counts as 0.
void read(const json& value, double& number) {
    number = value.is_number() ? value.get<double>() : value.is_string() ? toNumberSafe(value.get<std::string>()) : 0;
}

template <class T>
T as(const json& value);

void read(const json& value, Amount& amount) {
    amount = toAmount(as<double>(value));
}

// Clamps before the cast, because casting a double beyond the range of int is undefined. A stored
// 3000000000 becomes 1000000000, and 2.7 becomes 2.
void read(const json& value, int& count) {
    count = static_cast<int>(std::clamp(as<double>(value), -kLargestCount, kLargestCount));
}

void read(const json& value, std::string& text) {
    text = value.is_string() ? value.get<std::string>() : "";
}

// A JSON number is not equal to `true` and reaches `toBool` as an empty text, so flags that are
// stored as 1 need a numeric read, as in `EggRecord`.
void read(const json& value, bool& flag) {
    flag = value == true || toBool(as<std::string>(value));
}

// Only the exact text "OFF" switches off; anything else gives ON, which is also the start value.
void read(const json& value, Switch& position) {
    position = value == "OFF" ? Switch::OFF : Switch::ON;
}

// Wins over the enum template below, so that an unknown number falls back to normal speed.
void read(const json& value, SpeedMode& mode) {
    mode = as<int>(value) == static_cast<int>(SpeedMode::fast) ? SpeedMode::fast : SpeedMode::normal;
}

template <class Enum>
requires std::is_enum_v<Enum>
void read(const json& value, Enum& choice) {
    // The number is cast as it stands, without a check that an enumerator has it.
    choice = static_cast<Enum>(as<int>(value));
}

/// A field that the record lacks keeps its start value.
template <class T>
void readField(const json& record, const char* name, T& field) {
    // The test must come first: reading a missing key of a constant JSON object is undefined. It
    // is also false for a value that is no object, so a damaged record leaves all the fields at
    // their start values.
    if (record.contains(name)) read(record[name], field);
}

// An absent "skillLv" comes back as 1 and an absent "exp" as 0, which is what lets `writeRoster`
// drop them.
void read(const json& value, UnitRecord& unit) {
    readField(value, "energy", unit.energy);
    readField(value, "exp", unit.exp);
    readField(value, "lv", unit.lv);
    readField(value, "skillLv", unit.skillLv);
}

// An "id" marks the cell as open, and a "key" beside it is ignored. {"key": 24} gives a locked
// cell, {"id": -1} an open and empty one.
void read(const json& value, AssistCell& cell) {
    readField(value, "id", cell.id);
    if (!value.contains("id")) readField(value, "key", cell.key);
}

void read(const json& value, TaskRecord& task) {
    readField(value, "lv", task.lv);
    readField(value, "record", task.record);
}

void read(const json& value, EggRecord& egg) {
    readField(value, "lv", egg.lv);
    readField(value, "num", egg.num);
    egg.guide = value.contains("guide") && as<int>(value["guide"]) == 1;
}

void read(const json& value, GiftRecord& gifts) {
    readField(value, "total", gifts.total);
    readField(value, "open", gifts.open);
}

void read(const json& value, std::optional<Rect>& area) {
    // Absence is written as -1, which is no object and so leaves the area empty.
    if (!value.is_object()) return;
    area.emplace();
    readField(value, "x", area->x);
    readField(value, "y", area->y);
    readField(value, "width", area->width);
    readField(value, "height", area->height);
}

// Gives nothing for a name that is no key, and the map reader then skips that entry while keeping
// the rest.
template <class Key>
std::optional<Key> keyNamed(const std::string& name) {
    if constexpr (std::is_same_v<Key, Currency>)
        return currencyNamed(name);
    else
        return parseNumber(name) ? std::optional(as<int>(name)) : std::nullopt;
}

template <class Key, class Value>
void read(const json& value, std::map<Key, Value>& map) {
    if (!value.is_object()) return;
    for (const auto& [name, entry] : value.items())
        if (const auto key = keyNamed<Key>(name)) map[*key] = as<Value>(entry);
}

// Members are stored as a map to flags: {"4": true, "5": false} gives the set of 4 alone.
void read(const json& value, std::set<int>& members) {
    for (const auto& [member, isIn] : as<std::map<int, bool>>(value))
        if (isIn) members.insert(member);
}

// This call finds only the `read` overloads of this unnamed namespace that are declared above it,
// so a new one belongs there too.
template <class T>
T as(const json& value) {
    T result{};
    read(value, result);
    return result;
}

// Serves numbers, flags, texts and the enums without an overload of their own, which the JSON
// library stores as their numbers.
template <class Plain>
json write(const Plain& value) {
    return value;
}

json write(Switch position) {
    return position == Switch::ON ? "ON" : "OFF";
}

json write(const UnitRecord& unit) {
    return {{"energy", unit.energy}, {"exp", unit.exp}, {"lv", unit.lv}, {"skillLv", unit.skillLv}};
}

// Writes either the key or the id, never both, since the reader takes any cell with an "id" for an
// open one.
json write(const AssistCell& cell) {
    return cell.isLocked() ? json{{"key", cell.key}} : json{{"id", cell.id}};
}

json write(const TaskRecord& task) {
    return {{"lv", task.lv}, {"record", task.record}};
}

json write(const EggRecord& egg) {
    json record{{"lv", egg.lv}, {"num", egg.num}};
    if (egg.guide) record["guide"] = 1;
    return record;
}

json write(const GiftRecord& gifts) {
    // Starts as an object, not as null, so that it stays one when both counts are 0. `readField`
    // in SaveRecord.cpp asks `get` for an object to decide whether a saved text must be parsed as
    // a table; the set and map writers start the same way for this reason.
    json record = json::object();
    if (gifts.total != 0) record["total"] = gifts.total;
    if (gifts.open != 0) record["open"] = gifts.open;
    return record;
}

json write(const std::optional<Rect>& area) {
    if (!area) return -1;
    return {{"x", area->x}, {"y", area->y}, {"width", area->width}, {"height", area->height}};
}

json write(const std::set<int>& members) {
    json map = json::object();
    for (const int member : members) map[std::to_string(member)] = true;
    return map;
}

// Keys become texts that `keyNamed` can turn back: a currency its name, any other key its decimal
// number.
template <class Key, class Value>
json write(const std::map<Key, Value>& entries) {
    json map = json::object();
    for (const auto& [key, value] : entries) {
        if constexpr (std::is_same_v<Key, Currency>)
            map[currencyName(key)] = write(value);
        else
            map[std::to_string(key)] = write(value);
    }
    return map;
}

/// A roster without the fields that its kind of unit has no use for.
json writeRoster(const Roster& roster, std::initializer_list<const char*> unused) {
    json map = write(roster);
    for (json& unit : map)
        for (const char* field : unused) unit.erase(field);
    return map;
}

json writeArmy(const PlayerState& state) {
    return writeRoster(state.g_army_list, {"skillLv"});
}

json writeItemSkills(const PlayerState& state) {
    return writeRoster(state.g_skill_list, {"exp", "skillLv"});
}

template <auto member>
json writeMember(const PlayerState& state) {
    return write(state.*member);
}

// Replaces the whole member, so entries that a map held before do not survive. `decltype` of this
// expression is a reference, which `as` could not create, hence the stripping.
template <auto member>
void readMember(PlayerState& state, const json& value) {
    state.*member = as<std::remove_reference_t<decltype(state.*member)>>(value);
}

// Leaving out `savedAs` keeps the member out of the save record. A custom `get` may omit fields,
// but reading stays the same.
template <auto member>
constexpr PlayerVariable variable(std::string_view name, std::string_view savedAs = {},
                                  json (*get)(const PlayerState&) = writeMember<member>) {
    return {name, savedAs, get, readMember<member>};
}

using S = PlayerState;
// The order here is the order of the fields in the save record. Loading finds a field by its
// second name, so changing one makes existing saves lose that value, and each must be unique.
// Names that start with "g_ads_" are left out when the older form is loaded.
constexpr std::array kVariables{
    variable<&S::g_lv>("g_lv", "lv"),
    variable<&S::g_exp>("g_exp", "exp"),
    variable<&S::g_gold>("g_gold", "gold"),
    variable<&S::g_diamond>("g_diamond", "diamond"),
    variable<&S::g_key>("g_key", "key"),
    variable<&S::g_swap_ticket>("g_swap_ticket", "ticket"),
    variable<&S::g_army_list>("g_army_list", "army_data", writeArmy),
    variable<&S::g_castle_list>("g_castle_list", "castle_data"),
    variable<&S::g_skill_list>("g_skill_list", "skill_data", writeItemSkills),
    variable<&S::g_team_list>("g_team_list", "team_data"),
    variable<&S::g_assist_list>("g_assist_list", "assist_data"),
    variable<&S::g_team_guide_list>("g_team_guide_list", "team_guide"),
    variable<&S::g_stage_data>("g_stage_data", "stage_data"),
    variable<&S::g_challenge_record>("g_challenge_record", "challenge"),
    variable<&S::g_task_list>("g_task_list", "task_data"),
    variable<&S::g_capture_save>("g_capture_save", "captureSave"),
    variable<&S::g_gift_save>("g_gift_save", "gift_save"),
    variable<&S::game_language_id>("game_language_id", "lan_id"),
    variable<&S::g_AudioFlag>("g_AudioFlag", "audio"),
    variable<&S::g_bgmFlag>("g_bgmFlag", "bgm"),
    variable<&S::g_missionFlag>("g_missionFlag", "mission"),
    variable<&S::g_game_speed_mode>("g_game_speed_mode", "game_speed_mode"),
    variable<&S::g_warning_arrow_close_flag>("g_warning_arrow_close_flag", "warning_close"),
    variable<&S::g_comment_status>("g_comment_status", "comment"),
    variable<&S::g_enter_again>("g_enter_again", "enter_again"),
    variable<&S::g_enter_chanllenge_flag>("g_enter_chanllenge_flag", "challenge_flag"),
    variable<&S::g_help_warning>("g_help_warning", "help_warning"),
    variable<&S::g_enter_figure_flag>("g_enter_figure_flag", "enter_figure"),
    variable<&S::g_lan_guide>("g_lan_guide", "lan_guide"),
    variable<&S::g_capture_guide>("g_capture_guide", "capture_guide"),
    variable<&S::g_assist_guide_flag>("g_assist_guide_flag", "assist_guide"),
    variable<&S::g_ads_reward_flag>("g_ads_reward_flag", "downloadReward"),
    variable<&S::g_ads_hide_flag>("g_ads_hide_flag", "ads_hide"),
    variable<&S::g_ads_index>("g_ads_index", "ads_index"),
    variable<&S::game_language>("game_language"),
    variable<&S::g_gameMode>("g_gameMode"),
    variable<&S::g_cur_stage>("g_cur_stage"),
    variable<&S::g_stage_data_challenge>("g_stage_data_challenge"),
    variable<&S::g_help_exhibit_index>("g_help_exhibit_index"),
    variable<&S::g_screenListener>("g_screenListener"),
    variable<&S::g_filterScreenMask>("g_filterScreenMask"),
    variable<&S::g_share_reward>("g_share_reward"),
    variable<&S::g_result>("g_result"),
};

}  // namespace

// The table is a constant that lives for the whole run, so the span and references from
// `playerVariable` may be kept.
std::span<const PlayerVariable> playerVariables() {
    return kVariables;
}

const PlayerVariable& playerVariable(std::string_view name) {
    const auto* found = std::ranges::find(kVariables, name, &PlayerVariable::name);
    if (found == kVariables.end()) fail("no player variable \"{}\"", name);
    return *found;
}

}  // namespace game
