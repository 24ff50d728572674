#include "engine/storage/KeyValueStore.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/base/Random.h"
#include "support/ScratchFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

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
    fs::path file = KeyValueStore(folder.path()).file();
};

TEST_F(KeyValueStoreTest, DamageCostsOnlyTheLastSaveAndIsSetAside) {
    save(1);
    save(2);
    const std::string whole = contentOf(file);
    std::vector<std::string> damages;
    Random random(1);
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
        EXPECT_EQ(load(), 1);
        EXPECT_EQ(contentOf(file.string() + ".damaged-" + std::to_string(++count)), damaged);
    }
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
        usleep(static_cast<useconds_t>(200 + round * 170));
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        EXPECT_GE(load(), 1);
    }
    EXPECT_FALSE(fs::exists(file.string() + ".damaged-1"));
}

TEST_F(KeyValueStoreTest, AFullDiskLeavesTheOldRecordWhole) {
    save(1);
    const auto saveOnFullDisk = [&] {
        const rlimit tenBytes{10, 10};
        signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &tenBytes);
        close(STDERR_FILENO);
        open("/dev/null", O_WRONLY);
        _exit(save(2) ? 1 : 0);
    };
    EXPECT_EXIT(saveOnFullDisk(), testing::ExitedWithCode(0), "");
    EXPECT_EQ(load(), 1);
}

}  // namespace
}  // namespace engine
