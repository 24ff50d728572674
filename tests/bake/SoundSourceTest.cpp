#include "art/Text.h"
#include "engine/base/Fault.h"
#include "sound/Recipe.h"
#include "sound/Studio.h"

#include <gmock/gmock.h>
#include <unistd.h>

namespace bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class SoundSource : public testing::Test {
protected:
    ~SoundSource() override { std::filesystem::remove(file_); }

    const std::filesystem::path& source(const std::string& text) {
        writeFile(file_, text);
        return file_;
    }

private:
    std::filesystem::path file_ = testing::TempDir() + fmt::format("karnvolt-sound-source-{}", getpid());
};

TEST_F(SoundSource, ABrokenRecipeFailsWithItsLine) {
    for (const std::string layer : {"kazoo", "sine colour 3", "sine for", "sine for long", "sine pitch H4",
                                    "sine pitch 0>100", "sine for 0.1 attack 0.2"})
        EXPECT_THAT([&] { readRecipes(source("effect toot\n" + layer)); },
                    ThrowsMessage<engine::Fault>(HasSubstr(":2: ")))
            << layer;
}

TEST_F(SoundSource, AScoreLastsAsLongAsItsBarsAndMustAddUp) {
    const std::string jig = "X:1\nT:Jig\nM:6/8\nL:1/8\nQ:3/8=80\nK:C\nV:1\nC6 | D6 | % a | in a comment\n";
    EXPECT_DOUBLE_EQ(scoreSeconds(source(jig)), 3);
    EXPECT_THAT([&] { scoreSeconds(source(jig + "V:2\nE6 |\n")); }, ThrowsMessage<engine::Fault>(HasSubstr("V:2")));
    EXPECT_THAT([&] { Studio().perform(source(jig + "C5 | C6 |\n")); },
                ThrowsMessage<engine::Fault>(HasSubstr("abc2midi")));
}

}  // namespace
}  // namespace bake
