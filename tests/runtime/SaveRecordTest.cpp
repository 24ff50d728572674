/*
 * Checks how the player state becomes a saved record and comes back, including records that are
 * old, damaged or out of range. The fixture joins a store in a scratch folder to the shared player
 * state: a test writes a record or raw text, loads it and compares the state. Two tests without
 * the fixture try the table text parser alone. Values out of range are corrected one by one,
 * whereas a record past the parser's limits is rejected whole.
 */
#include "runtime/state/SaveRecord.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/storage/KeyValueStore.h"
#include "native/MyOSSet.h"
#include "runtime/rules/FreeDraws.h"
#include "runtime/rules/Units.h"
#include "runtime/state/Constants.h"
#include "runtime/state/PlayerVariables.h"
#include "runtime/state/TableText.h"
#include "runtime/tables/MenuRows.h"
#include "runtime/tables/Text.h"
#include "support/ScratchFolder.h"

namespace game {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Key;
using testing::Pair;

class SaveRecordTest : public testing::Test {
protected:
    // Opens the store anew from its folder, as a start of the game does, so a test has to flush
    // whatever it wants to be found here.
    void restart() {
        store = KeyValueStore(folder.path());
        loadData(store);
    }
    // Encodes the text the way a saved record is and loads it straight from the open store,
    // without going through the file.
    void loadRecord(std::string_view text) {
        store.setString("data", MyOSSet::quilSaveData(text));
        loadData(store);
    }
    // Gathers the variables that have a saved name, so that a round trip can be compared in one go
    // and a newly added variable is covered without touching the test.
    json savedVariables() const {
        json all;
        for (const PlayerVariable& variable : playerVariables())
            if (!variable.savedAs.empty()) all[variable.name] = variable.get(state);
        return all;
    }

    ScratchFolder folder;
    KeyValueStore store{folder.path()};
    PlayerState& state = player();
};

TEST_F(SaveRecordTest, ANewPlayerCanFight) {
    restart();
    EXPECT_THAT(state.g_team_list, ElementsAre(Pair(1, 101), Pair(2, 201), Pair(3, 301), Pair(7, 1), Pair(8, 1)));
    EXPECT_EQ(state.g_army_list.at(101).energy, 20);
    EXPECT_THAT(state.g_assist_list.at(7), ElementsAre(Key(1), Key(2), Key(3), Key(7), Key(8), Key(9)));
    EXPECT_FALSE(state.g_assist_list.at(1).at(1).isLocked());
    EXPECT_EQ(state.g_assist_list.at(1).at(2).key, 4);
    EXPECT_EQ(state.g_task_list.size(), 19u);
    // Loading alone writes nothing; the file first appears with a save.
    EXPECT_FALSE(std::filesystem::exists(store.file()));
}

TEST_F(SaveRecordTest, EverythingKeptComesBack) {
    restart();
    // 9007199254740992 is 2 to the power of 53, up to which a double holds each whole number
    // exactly. The values just below it show that no digit is lost on the way.
    state.g_gold = kMaxAmount;
    state.g_exp = kMaxAmount - 1;
    state.g_task_list[19] = {.lv = 3, .record = kMaxAmount - 3};
    state.g_army_list[102] = {.energy = 19, .exp = 35, .lv = 2};
    state.g_castle_list[1] = {.lv = 5, .skillLv = 4};
    state.g_assist_list = {{1, {{5, {.id = 102}}}}};
    state.g_capture_save[Currency::key] = {.lv = 14, .num = 1, .guide = true};
    state.g_stage_data = {{1, 101}, {2, 0}};
    state.g_gift_save.total = 2;
    state.g_bgmFlag = Switch::OFF;
    state.g_game_speed_mode = SpeedMode::fast;
    state.g_enter_again = true;
    // Has to be taken before the restart, which loads into the same state object.
    const json before = savedVariables();
    ASSERT_TRUE(SaveData(store));

    const std::optional<std::string> data = MyOSSet::quilParseData(store.getString("data"));
    ASSERT_TRUE(data);
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the ASSERT_TRUE above ends the test when it is empty.
    const auto fields = Split(*data, "&&&");
    EXPECT_EQ(fields.size(), 34u);
    // An empty value still gets its field, whereas zero members of a record are left out: the
    // skill entry has no exp.
    EXPECT_THAT(fields, IsSupersetOf({"gold=9007199254740992", "team_guide=", "bgm=OFF", "enter_again=true",
                                      "assist_data=1:{5:{id:102}}", "skill_data=1:{energy:20,lv:1}",
                                      "gift_save=total:2", "captureSave=key:{guide:1,lv:14,num:1}"}));
    restart();
    EXPECT_EQ(savedVariables(), before);
    // Worked out from the stage data: with stages 1 and 2 recorded, the next is 3.
    EXPECT_EQ(state.g_cur_stage, 3);
}

TEST_F(SaveRecordTest, WhatDoesNotExistIsPassedOver) {
    // Mixes valid entries with unknown ids, words in place of numbers and a table that is cut off.
    // Loading keeps what it can read and puts each of the others back to a usable value or drops
    // it.
    loadRecord(
        "lv=-3&&&lan_id=99&&&gold=lots&&&ads_index=0&&&enter_again=yes&&&"
        "army_data=101:{energy:5,exp:0,lv:2},199:{lv:3},201:{lv:0},x:{&&&"
        "team_data=1:201,2:201,3:301,7:77,12:101&&&assist_data=1:{1:{id:102},2:{id:101},44:{id:101}},9:{1:{id:1}}&&&"
        "task_data=2:{lv:4,record:9},77:{lv:1}");
    EXPECT_EQ(state.g_lv, 1);
    EXPECT_EQ(state.game_language_id, 1);
    EXPECT_EQ(state.g_ads_index, 1);
    EXPECT_EQ(state.g_gold, 0);
    EXPECT_FALSE(state.g_enter_again);
    EXPECT_THAT(state.g_army_list, ElementsAre(Pair(101, UnitRecord{.energy = 5, .lv = 2}), Pair(201, UnitRecord{})));
    // Slot 1 cannot take unit 201, 301 is missing from the army data, and unit 77 does not exist,
    // so these slots are emptied. Slot 12 does not exist and is dropped altogether.
    EXPECT_THAT(state.g_team_list, ElementsAre(Pair(1, -1), Pair(2, 201), Pair(3, -1), Pair(7, -1)));
    // Unit 102 is not owned, so its cell stays but is emptied; cell 44 and grid 9 are dropped.
    EXPECT_THAT(state.g_assist_list, ElementsAre(Pair(1, AssistGrid{{1, {}}, {2, {.id = 101}}})));
    EXPECT_EQ(state.g_task_list.size(), 19u);
    EXPECT_EQ(state.g_task_list.at(2).lv, 4);
}

TEST_F(SaveRecordTest, AnUnreadableRecordFallsBackOnThePreviousSave) {
    restart();
    state.g_gold = 500;
    SaveData(store);
    store.setString("data", "gibberish");
    // Makes the gibberish the current copy on disk, with the good save left behind it as the
    // previous one.
    store.flush();
    restart();
    EXPECT_EQ(state.g_gold, 500);
}

TEST_F(SaveRecordTest, TheOlderFormIsConvertedOnce) {
    // The older form keeps each variable under a key of its own instead of in a single record.
    store.setInteger("lv", 12);
    store.setInteger("gold", 345);
    store.setBool("enter_again", true);
    store.setString("bgm", "");
    store.setString("stage_data", "1:111");
    store.flush();
    restart();
    // The second start reads the converted record. It has to give the same values with the old
    // keys gone.
    restart();
    EXPECT_FALSE(store.has("lv") || store.has("gold") || store.has("bgm") || store.has("stage_data"));
    EXPECT_EQ(state.g_lv, 12);
    EXPECT_EQ(state.g_gold, 345);
    EXPECT_TRUE(state.g_enter_again);
    // The empty text counts as no choice, so the music stays on.
    EXPECT_EQ(state.g_bgmFlag, Switch::ON);
    EXPECT_EQ(state.g_cur_stage, 2);
    // Half of the 20 that a new player's unit starts with.
    EXPECT_EQ(state.g_army_list.at(101).energy, 10);
    EXPECT_EQ(state.g_skill_list.at(1).energy, 20);
}

TEST(TableText, GivesWhatCanBeReadOfAMalformedText) {
    // Each pair is a text and what is left of it: an unclosed table is closed, while stray braces,
    // empty entries and words without a colon are skipped.
    for (const auto& [text, readable] : {std::pair{"1:{1:{id:-1},2:{}},2:x", "1:{1:{id:-1},2:{}},2:x"},
                                         {"1:{a:1,b", "1:{a:1}"},
                                         {"}}1:2,,junk,3:4}", "1:2,3:4"},
                                         {"", ""}})
        EXPECT_EQ(tableConvertString(stringConvertTable(text).value()), readable);
}

TEST(TableText, RefusesWhatNoRecordHolds) {
    // A depth of 2 gives {{}}.
    const auto nested = [](int depth) { return std::string(depth, '{') + std::string(depth, '}'); };
    // The keys run from 0 and do not repeat, so the size of the result equals the count asked for.
    const auto entries = [](int count) {
        std::string text;
        for (int entry = 0; entry < count; ++entry) text += std::to_string(entry) + ":1,";
        return text;
    };
    EXPECT_TRUE(stringConvertTable(nested(kDeepestTable)));
    EXPECT_FALSE(stringConvertTable(nested(kDeepestTable + 1)));
    // So deep a text would exhaust the stack if the parser went down a level for each brace, so
    // the limit has to take effect while reading.
    EXPECT_FALSE(stringConvertTable(std::string(5'000'000, '{')));
    const auto most = stringConvertTable(entries(kMostTableEntries));
    ASSERT_TRUE(most);
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the ASSERT_TRUE above ends the test when it is empty.
    EXPECT_EQ(most->size(), std::size_t{kMostTableEntries});
    EXPECT_FALSE(stringConvertTable(entries(kMostTableEntries + 1)));
    // Commas alone hold no entry, and so many are refused all the same.
    EXPECT_FALSE(stringConvertTable(std::string(5'000'000, ',')));
}

TEST_F(SaveRecordTest, ARecordPastReadingIsSetAsideForTheOneBeforeIt) {
    const std::string tooDeep = "stage_data=1:{2:{3:{4:{5:{6:{7:{8:{9:{}}}}}}}}}";
    // Three ways past the limits: endless opening braces, tables nested nine deep, and 20000 empty
    // entries. Each round first saves a good record, so that there is a previous copy to return
    // to.
    for (const std::string& tooMuch :
         {"army_data=" + std::string(5'000'000, '{'), tooDeep, "task_data=" + std::string(20'000, ',')}) {
        restart();
        state.g_gold = 500;
        ASSERT_TRUE(SaveData(store));
        store.setString("data", MyOSSet::quilSaveData("gold=7&&&" + tooMuch));
        ASSERT_TRUE(store.flush());
        restart();
        // The record also held a readable gold=7. Getting 500 shows that it was rejected as a
        // whole and not loaded in part.
        EXPECT_EQ(state.g_gold, 500) << tooMuch.substr(0, 20);
        EXPECT_EQ(store.recovery(), KeyValueStore::Recovery::previousCopy);
    }
    // Each round sets one file aside under a new number, so earlier ones are not overwritten.
    EXPECT_TRUE(std::filesystem::exists(store.file().string() + ".damaged-3"));
}

TEST_F(SaveRecordTest, WhatTheGameCannotProduceIsBroughtWithinReach) {
    // The entries are all well formed and name things that exist, but their numbers are out of
    // reach. Each is moved to the nearest allowed value and the rest of the record is kept.
    loadRecord(
        "lv=999&&&gold=-5&&&diamond=-1&&&key=-1e30&&&ticket=-2&&&exp=-9&&&challenge=-4&&&comment=7&&&"
        "army_data=101:{energy:-5,exp:-3,lv:999999},201:{lv:-2}&&&castle_data=1:{energy:4,lv:3,skillLv:50}&&&"
        "skill_data=1:{energy:2,lv:1000000000}&&&task_data=2:{lv:-4,record:-9}&&&"
        "gift_save=total:-5,open:99&&&captureSave=gold:{lv:1000000000,num:1000000000},key:{lv:-3,num:-1}");
    EXPECT_EQ(state.g_lv, MAX_LEVEL);
    for (const Amount amount : {state.g_gold, state.g_diamond, state.g_key, state.g_swap_ticket, state.g_exp})
        EXPECT_EQ(amount, 0);
    EXPECT_EQ(state.g_challenge_record, 0);
    EXPECT_EQ(state.g_comment_status, CommentStatus::rewarded);
    EXPECT_EQ(state.g_army_list.at(101), (UnitRecord{.energy = 0, .exp = 0, .lv = mostLevelOf({cardType::army, 101})}));
    EXPECT_EQ(state.g_army_list.at(201).lv, 1);
    // The skill is held to its castle's level: 50 becomes 3.
    EXPECT_EQ(state.g_castle_list.at(1).skillLv, 3);
    EXPECT_EQ(state.g_skill_list.at(1).lv, mostLevelOf({cardType::skill, 1}));
    EXPECT_LE(mostLevelOf({cardType::army, 101}), MAX_LEVEL);
    EXPECT_EQ(state.g_task_list.at(2).lv, 0);
    EXPECT_EQ(state.g_task_list.at(2).record, 0);
    EXPECT_EQ(state.g_gift_save.total, 0);
    // No more gifts can be open than there are in total, so 99 falls to 0 along with the total.
    EXPECT_EQ(state.g_gift_save.open, 0);
    for (const EggRow& egg : retConfData<EggRow>()) {
        // The index operator adds an empty record for a currency the save did not mention, so each
        // egg row can be checked.
        const EggRecord record = state.g_capture_save[egg.currency];
        EXPECT_THAT(record.num, testing::AllOf(testing::Ge(0), testing::Le(mostFreeDraws(egg))));
        EXPECT_THAT(record.lv, testing::AllOf(testing::Ge(0), testing::Le(MAX_LEVEL + 8)));
    }
    // For gold the huge number ends exactly at the most draws its row allows, not at 0.
    EXPECT_EQ(state.g_capture_save.at(Currency::gold).num,
              mostFreeDraws(*std::ranges::find(retConfData<EggRow>(), Currency::gold, &EggRow::currency)));
}

TEST_F(SaveRecordTest, AMigrationPastReadingStartsAfresh) {
    store.setInteger("lv", 12);
    store.setInteger("gold", 345);
    // A single old value that cannot be read stops the whole conversion: level 12 and the 345 gold
    // are not taken over either. There is no earlier copy to return to, so the player starts
    // afresh and the old file is set aside.
    store.setString("army_data", std::string(100, '{'));
    ASSERT_TRUE(store.flush());
    restart();
    EXPECT_EQ(state.g_gold, 0);
    EXPECT_EQ(state.g_lv, 1);
    EXPECT_EQ(store.recovery(), KeyValueStore::Recovery::freshStart);
    EXPECT_TRUE(std::filesystem::exists(store.file().string() + ".damaged-1"));
}

}  // namespace
}  // namespace game
