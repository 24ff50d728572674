#include "runtime/state/SaveRecord.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/storage/KeyValueStore.h"
#include "native/MyOSSet.h"
#include "runtime/state/PlayerVariables.h"
#include "runtime/state/TableText.h"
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
    void restart() {
        store = KeyValueStore(folder.path());
        loadData(store);
    }
    void loadRecord(std::string_view text) {
        store.setString("data", MyOSSet::quilSaveData(text));
        loadData(store);
    }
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
    EXPECT_FALSE(std::filesystem::exists(store.file()));
}

TEST_F(SaveRecordTest, EverythingKeptComesBack) {
    restart();
    state.g_gold = kMaxAmount;
    state.g_exp = kMaxAmount - 1;
    state.g_task_list[19] = {.lv = 3, .record = kMaxAmount - 3};
    state.g_army_list[102] = {.energy = 19, .exp = 35, .lv = 2};
    state.g_castle_list[1].skillLv = 4;
    state.g_assist_list = {{1, {{5, {.id = 102}}}}};
    state.g_capture_save[Currency::key] = {.lv = 14, .num = 1, .guide = true};
    state.g_stage_data = {{1, 101}, {2, 0}};
    state.g_gift_save.total = 2;
    state.g_bgmFlag = Switch::OFF;
    state.g_game_speed_mode = SpeedMode::fast;
    state.g_enter_again = true;
    const json before = savedVariables();
    ASSERT_TRUE(SaveData(store));

    const std::optional<std::string> data = MyOSSet::quilParseData(store.getString("data"));
    ASSERT_TRUE(data);
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the ASSERT_TRUE above ends the test when it is empty.
    const auto fields = Split(*data, "&&&");
    EXPECT_EQ(fields.size(), 34u);
    EXPECT_THAT(fields, IsSupersetOf({"gold=9007199254740992", "team_guide=", "bgm=OFF", "enter_again=true",
                                      "assist_data=1:{5:{id:102}}", "skill_data=1:{energy:20,lv:1}",
                                      "gift_save=total:2", "captureSave=key:{guide:1,lv:14,num:1}"}));
    restart();
    EXPECT_EQ(savedVariables(), before);
    EXPECT_EQ(state.g_cur_stage, 3);
}

TEST_F(SaveRecordTest, WhatDoesNotExistIsPassedOver) {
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
    EXPECT_THAT(state.g_team_list, ElementsAre(Pair(1, -1), Pair(2, 201), Pair(3, -1), Pair(7, -1)));
    EXPECT_THAT(state.g_assist_list, ElementsAre(Pair(1, AssistGrid{{1, {}}, {2, {.id = 101}}})));
    EXPECT_EQ(state.g_task_list.size(), 19u);
    EXPECT_EQ(state.g_task_list.at(2).lv, 4);
}

TEST_F(SaveRecordTest, AnUnreadableRecordFallsBackOnThePreviousSave) {
    restart();
    state.g_gold = 500;
    SaveData(store);
    store.setString("data", "gibberish");
    store.flush();
    restart();
    EXPECT_EQ(state.g_gold, 500);
}

TEST_F(SaveRecordTest, TheOlderFormIsConvertedOnce) {
    store.setInteger("lv", 12);
    store.setInteger("gold", 345);
    store.setBool("enter_again", true);
    store.setString("bgm", "");
    store.setString("stage_data", "1:111");
    store.flush();
    restart();
    restart();
    EXPECT_FALSE(store.has("lv") || store.has("gold") || store.has("bgm") || store.has("stage_data"));
    EXPECT_EQ(state.g_lv, 12);
    EXPECT_EQ(state.g_gold, 345);
    EXPECT_TRUE(state.g_enter_again);
    EXPECT_EQ(state.g_bgmFlag, Switch::ON);
    EXPECT_EQ(state.g_cur_stage, 2);
    EXPECT_EQ(state.g_army_list.at(101).energy, 10);
    EXPECT_EQ(state.g_skill_list.at(1).energy, 20);
}

TEST(TableText, GivesWhatCanBeReadOfAMalformedText) {
    for (const auto& [text, readable] : {std::pair{"1:{1:{id:-1},2:{}},2:x", "1:{1:{id:-1},2:{}},2:x"},
                                         {"1:{a:1,b", "1:{a:1}"},
                                         {"}}1:2,,junk,3:4}", "1:2,3:4"},
                                         {"", ""}})
        EXPECT_EQ(tableConvertString(stringConvertTable(text)), readable);
    EXPECT_EQ(stringConvertTable(std::string(100000, '{')).size(), 1u);
}

}  // namespace
}  // namespace game
