/*
 * Puts the store's file through damage, kills, full disks and foreign content, and checks that a
 * whole record can still be loaded. Most tests save generation 1 as the record to fall back on,
 * spoil or interrupt what comes after it, and load again. Saving and loading each open a new store
 * on the same folder, so a generation can travel between them only through the disk. Tests that
 * limit, kill or remount something do so in a child process, which leaves the test runner
 * untouched.
 */
#include "engine/storage/KeyValueStore.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <fmt/core.h>
#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/base/Random.h"
#include "engine/storage/Checksum.h"
#include "support/ScratchFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A file that is missing or empty gives an empty string.
std::string contentOf(const fs::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

class KeyValueStoreTest : public testing::Test {
protected:
    bool save(int generation) {
        KeyValueStore store(folder.path());
        store.setInteger("generation", generation);
        return store.flush();
    }
    std::int64_t load() { return KeyValueStore(folder.path()).getInteger("generation"); }

    game::ScratchFolder folder;
    // Initialized after `folder`, whose path it needs, so the two must stay in this order.
    fs::path file = KeyValueStore(folder.path()).file();
};

TEST_F(KeyValueStoreTest, DamageCostsOnlyTheLastSaveAndIsSetAside) {
    save(1);
    save(2);
    const std::string whole = contentOf(file);
    std::vector<std::string> damages;
    Random random(1);
    // Each position gives three damages. At 10 these are the first 10 bytes alone, the whole file
    // with bit 2 of byte 10 flipped (10 % 8 = 2), and 11 bytes of noise. Position 0 adds the empty
    // file.
    for (std::size_t at = 0; at < whole.size(); ++at) {
        std::string flipped = whole, noise;
        flipped[at] = static_cast<char>(flipped[at] ^ (1 << at % 8));
        while (noise.size() <= at) noise += static_cast<char>(random.between(0, 255));
        damages.insert(damages.end(), {whole.substr(0, at), flipped, noise});
    }

    testing::internal::CaptureStderr();
    int count = 0;
    for (const std::string& damaged : damages) {
        std::ofstream(file, std::ios::binary) << damaged;
        // Generation 2 is the one damaged, so the answer has to come from the save before it. That
        // save must survive every round, as nothing is saved again inside the loop.
        EXPECT_EQ(load(), 1);
        EXPECT_EQ(contentOf(file.string() + ".damaged-" + std::to_string(++count)), damaged);
    }
    // One line of warning for each damaged file, no more.
    EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), count);
    EXPECT_TRUE(save(3));
    EXPECT_EQ(load(), 3);
}

TEST_F(KeyValueStoreTest, AKillDuringSavesLeavesAWholeRecord) {
    save(1);
    for (int round = 0; round < 25; ++round) {
        const pid_t saver = fork();
        if (saver == 0)
            for (int generation = 2;; ++generation) save(generation);
        // The delay grows from 200 to 4280 microseconds over the 25 rounds, so that the kills fall
        // at different points of a save.
        usleep(static_cast<useconds_t>(200 + round * 170));
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        // How many saves the child finished is unknown, and each child starts again at 2, so only
        // the lower bound is certain.
        EXPECT_GE(load(), 1);
    }
    EXPECT_FALSE(fs::exists(file.string() + ".damaged-1"));
}

TEST_F(KeyValueStoreTest, AFullDiskLeavesTheOldRecordWhole) {
    save(1);
    const auto saveOnFullDisk = [&] {
        const rlimit tenBytes{10, 10};
        // Without this, writing past the limit would kill the child by signal. Ignored, it makes
        // the write fail with an error that flush() can report.
        signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &tenBytes);
        // The freed descriptor 2 is the lowest one open() can take while 0 and 1 are in use, so
        // messages now go to /dev/null.
        close(STDERR_FILENO);
        open("/dev/null", O_WRONLY);
        // Code 0 means that the save admitted its failure.
        _exit(save(2) ? 1 : 0);
    };
    EXPECT_EXIT(saveOnFullDisk(), testing::ExitedWithCode(0), "");
    EXPECT_EQ(load(), 1);
}

TEST_F(KeyValueStoreTest, AStoreOfAnotherShapeOrBeyondAnyRealSizeIsSetAsideUnread) {
    save(1);
    save(2);
    std::string manyKeys = "{";
    // Runs up to and including kMostKeys, which is one key too many even before "generation" is
    // added.
    for (std::size_t key = 0; key <= KeyValueStore::kMostKeys; ++key) manyKeys += fmt::format("\"k{}\":\"\",", key);
    const std::string deep(1'000'000, '[');
    const std::vector<std::string> stores{
        R"({"generation":"2","pad":")" + std::string(KeyValueStore::kLargestFile, 'x') + R"("})",
        R"({"generation":"2","deep":)" + deep + std::string(deep.size(), ']') + "}",
        R"({"generation":"2","nested":{"generation":"3"}})",
        R"({"generation":"2","count":3})",
        R"({"generation":"2"}{})",
        R"(["generation","2"])",
        manyKeys + R"("generation":"2"})",
    };
    testing::internal::CaptureStderr();
    int count = 0;
    for (const std::string& store : stores) {
        // The checksum is valid, so a store can be turned down only for its size or shape. All
        // seven hold a "2" for the generation, which would show in load() if one were accepted.
        std::ofstream(file, std::ios::binary) << withChecksum(store);
        EXPECT_EQ(load(), 1) << store.substr(0, 40);
        EXPECT_TRUE(fs::exists(file.string() + ".damaged-" + std::to_string(++count)));
    }
    testing::internal::GetCapturedStderr();
    // The counterpart: a store written by hand in the same way but of the right shape is accepted,
    // so the refusals above do not come from how the file was made.
    std::ofstream(file, std::ios::binary) << withChecksum(R"({"generation":"3","other":""})");
    EXPECT_EQ(load(), 3);
}

/// Runs `body` in a child with a tmpfs of `bytes` mounted on `folder`, which only the child sees. Gives false when
/// this system lets no mount be made.
bool onSmallDisk(const fs::path& folder, std::size_t bytes, const std::function<bool()>& body, bool& held) {
    // Differs from the 0 and 1 that stand for the result of `body`, so the parent can tell a
    // missing mount from a failed check.
    constexpr int kCannotMount = 77;
    const pid_t child = fork();
    if (child == 0) {
        // Read before unshare(), because in a new user namespace without a map these calls no
        // longer give the real ids.
        const uid_t uid = getuid();
        const gid_t gid = getgid();
        if (unshare(CLONE_NEWNS) != 0) {
            // A mount namespace alone needs privileges. An ordinary user gets them inside a user
            // namespace of their own, where the system allows one.
            if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) _exit(kCannotMount);
            // The kernel lets an unprivileged process write gid_map only after setgroups is
            // denied. Each map then covers one id, so user 1000 writes "1000 1000 1".
            std::ofstream("/proc/self/setgroups") << "deny";
            std::ofstream("/proc/self/uid_map") << uid << ' ' << uid << " 1";
            std::ofstream("/proc/self/gid_map") << gid << ' ' << gid << " 1";
        }
        // Makes all mounts private first, or the tmpfs could spread to the namespace of the
        // parent.
        if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", folder.c_str(), "tmpfs", 0, fmt::format("size={}", bytes).c_str()) != 0)
            _exit(kCannotMount);
        // _exit() skips the exit handlers and destructors that the child inherited from the test
        // runner.
        _exit(body() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Also false when the child crashes, in which case the function still returns true and the
    // test fails instead of being skipped.
    held = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return !(WIFEXITED(status) && WEXITSTATUS(status) == kCannotMount);
}

TEST_F(KeyValueStoreTest, AFullTmpfsKeepsTheRecordBeforeAndSavesOnceThereIsRoom) {
    bool held = false;
    const bool ran = onSmallDisk(
        folder.path(), 64 << 10,
        [&] {
            close(STDERR_FILENO);
            open("/dev/null", O_WRONLY);
            // The first record is saved here because the new mount hides whatever the folder held
            // before.
            if (!save(1)) return false;
            {
                // Flushing after every block makes a full disk show at once and end the loop. The
                // inner scope closes the file, since a removed file keeps its space while it is
                // open.
                std::ofstream filler(folder.path() / "filler", std::ios::binary);
                const std::string block(4096, 'x');
                while (filler << block && filler.flush()) continue;
            }
            bool isHeld = !save(2) && load() == 1 && !fs::exists(file.string() + ".damaged-1");
            fs::remove(folder.path() / "filler");
            return isHeld && save(3) && load() == 3;
        },
        held);
    if (!ran) GTEST_SKIP() << "no tmpfs can be mounted here; AFullDiskLeavesTheOldRecordWhole stands in";
    EXPECT_TRUE(held);
}

}  // namespace
}  // namespace engine
