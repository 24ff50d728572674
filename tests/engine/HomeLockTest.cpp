/*
 * Checks that one home folder serves one running game at a time: with two drivers in one process,
 * with a holder in a forked child, and with the driver program started through a shell. A second
 * holder in the same process or its parent meets AlreadyRunning, while the program has to fail
 * with one line of output. The last test takes a home where no lock can be made, which brings a
 * warning instead of a refusal.
 */
#include "engine/storage/HomeLock.h"

#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "driver/Driver.h"
#include "support/ScratchFolder.h"

namespace engine {
namespace {

using testing::HasSubstr;

TEST(HomeLock, KeepsASecondGameOffOneHomeUntilTheFirstEnds) {
    const game::ScratchFolder home;
    std::optional<game::Driver> first(std::in_place, Options{.home = home.path()});
    EXPECT_THROW(game::Driver(Options{.home = home.path()}), AlreadyRunning);
    // A restart must not trip over the lock that its own driver holds.
    first->restart();
    first.reset();
    EXPECT_NO_THROW(game::Driver(Options{.home = home.path()}));
}

TEST(HomeLock, AKilledHolderLeavesNoLockBehind) {
    const game::ScratchFolder home;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    if (holder == 0) {
        // The byte goes out only once the lock is held, so the parent's blocking read keeps it
        // from trying too early.
        const HomeLock lock(home.path());
        (void)write(ready[1], "!", 1);
        pause();
    }
    char signal = 0;
    ASSERT_EQ(read(ready[0], &signal, 1), 1);
    EXPECT_THROW(HomeLock{home.path()}, AlreadyRunning);
    kill(holder, SIGKILL);
    // Waits until the holder has really ended, since kill() returns before the kernel has closed
    // its files.
    waitpid(holder, nullptr, 0);
    EXPECT_NO_THROW(HomeLock{home.path()});
    // The file outlives its holder, so its mere presence must not count as a lock.
    EXPECT_TRUE(std::filesystem::exists(HomeLock::fileIn(home.path())));
}

TEST(HomeLock, TheSecondDriverSaysSoInOneLineAndFails) {
    const game::ScratchFolder home;
    const HomeLock held(home.path());
    const std::filesystem::path driver =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "karnvolt-drive";
    const std::string command = driver.string() + " --home " + home.path().string() + " </dev/null 2>&1";
    FILE* output = popen(command.c_str(), "r");
    ASSERT_NE(output, nullptr);
    std::string said;
    for (int c; (c = fgetc(output)) != EOF;) said += static_cast<char>(c);
    const int status = pclose(output);
    // WIFEXITED rules out a death by signal, such as the abort after an uncaught exception.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0);
    EXPECT_THAT(said, HasSubstr("already running"));
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
}

TEST(HomeLock, AHomeThatCannotHoldTheLockIsLeftUnlocked) {
    const game::ScratchFolder scratch;
    const std::filesystem::path notAFolder = scratch.path() / "home";
    std::ofstream(notAFolder) << "not a folder";
    testing::internal::CaptureStderr();
    // Stays alive during the next line, so the second lock succeeds beside it and not after it.
    const HomeLock first(notAFolder);
    EXPECT_NO_THROW(HomeLock{notAFolder});
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("cannot be locked"));
}

}  // namespace
}  // namespace engine
