/*
 * Checks what the player is told when saving fails, works again, or finds a damaged file at the
 * start. The fixture makes saves fail by putting a plain file where the home folder belongs, and
 * removing it lets the next save through. Notices take time to appear and go, so the waits between
 * the checks are part of each test.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "driver/Driver.h"
#include "runtime/platform/Purchases.h"
#include "runtime/platform/Sound.h"
#include "runtime/state/PlayerState.h"
#include "runtime/state/SaveRecord.h"
#include "runtime/tables/EffectRows.h"
#include "runtime/tables/Language.h"
#include "support/ScratchFolder.h"

namespace game {
namespace {

namespace fs = std::filesystem;

/// A home that is a file: every save fails until it is taken away.
class SaveNoticeTest : public testing::Test {
protected:
    // Returns the path so that the member initialiser can block the home before the Driver starts
    // on it.
    static fs::path blocked(fs::path home) {
        std::ofstream(home) << "in the way";
        return home;
    }
    void block() const { blocked(home); }
    void unblock() const { fs::remove(home); }
    /// Saves, and gives the save notices that are up half a second later, and "cue" when the notice cue sounded.
    std::vector<std::string> saveAndLook() {
        // Drops older entries, so that just the sounds of this save are counted.
        game.log();
        SaveData();
        game.wait(0.5);
        std::vector<std::string> shown;
        for (const char* key : {"save_failed", "save_works_again"})
            if (game.showsText(getLanguageText(key))) shown.push_back(key);
        if (std::ranges::count(game.log(), "sound " + GAME_OS::SFXPATH(audioRow("tip").name))) shown.push_back("cue");
        // Lets the notice go before the next look; otherwise it would be taken for a new one.
        game.wait(3);
        return shown;
    }

    // The order of these members matters: the folder has to exist before the blocking file, and
    // that file before the Driver. Destruction runs the other way, so the Driver goes before its
    // folder.
    ScratchFolder scratch;
    fs::path home = blocked(scratch.path() / "home");
    Driver game{Options{.home = home}};
};

TEST_F(SaveNoticeTest, AFailingSaveIsToldOnceUntilSavingWorksAgain) {
    // Keeps the expected error output out of the test report; the captured text is not checked.
    testing::internal::CaptureStderr();
    using testing::ElementsAre;
    EXPECT_THAT(saveAndLook(), ElementsAre("save_failed", "cue"));
    EXPECT_THAT(saveAndLook(), ElementsAre());
    unblock();
    EXPECT_THAT(saveAndLook(), ElementsAre("save_works_again"));
    EXPECT_THAT(saveAndLook(), ElementsAre());
    EXPECT_TRUE(fs::exists(home / "store"));
    // By now the home is a real folder with a store in it, and has to go before a file can take
    // its name. The failure is then told again, because the success in between ended the first
    // one.
    fs::remove_all(home);
    block();
    EXPECT_THAT(saveAndLook(), ElementsAre("save_failed", "cue"));
    testing::internal::GetCapturedStderr();
}

TEST_F(SaveNoticeTest, APurchaseThatCannotBeSavedSaysSo) {
    testing::internal::CaptureStderr();
    GAME_OS::PurchaseSuccess("karnvolt_gold_48000");
    game.wait(0.5);
    const std::string credited = getLanguageText("money_gold") + " +48000";
    EXPECT_TRUE(game.showsText(getLanguageText("purchase_unsaved", {credited})));
    // The purchase notice stands in for the general one, so the player is not told twice.
    EXPECT_FALSE(game.showsText(getLanguageText("save_failed")));
    game.wait(3);
    unblock();
    GAME_OS::PurchaseSuccess("karnvolt_gold_48000");
    game.wait(0.5);
    EXPECT_TRUE(game.showsText(credited));
    // The two messages come one after the other: the credit first, the good news about a second
    // later.
    EXPECT_FALSE(game.showsText(getLanguageText("save_works_again")));
    game.wait(1);
    EXPECT_TRUE(game.showsText(getLanguageText("save_works_again")));
    // Both purchases count: the first stayed in memory although it could not be saved.
    EXPECT_EQ(player().g_gold, 96000);
    testing::internal::GetCapturedStderr();
}

TEST(SaveNotices, ADamagedSaveSetAsideIsTold) {
    for (const bool hasOlder : {false, true}) {
        const ScratchFolder home;
        {
            // The inner scope ends this Driver before the store is overwritten. A second save
            // leaves an older copy to fall back on, and that decides which of the two messages
            // appears.
            const Driver first({.home = home.path()});
            SaveData();
            if (hasOlder) SaveData();
        }
        std::ofstream(home.path() / "store") << "torn";
        testing::internal::CaptureStderr();
        Driver game({.home = home.path()});
        game.wait(0.5);
        testing::internal::GetCapturedStderr();
        EXPECT_TRUE(game.showsText(getLanguageText(hasOlder ? "save_damaged_older" : "save_damaged_fresh")));
    }
}

}  // namespace
}  // namespace game
