#include <gtest/gtest.h>

#include "content/Packs.h"
#include "engine/text/Typesetter.h"
#include "runtime/tables/MenuRows.h"
#include "runtime/tables/Table.h"
#include "runtime/tables/Text.h"

namespace game {
namespace {

/// Runs the check on every pack. Its failures name the pack.
void forEachPack(const std::function<void(const LanguageRow&, const LanguagePack&)>& check) {
    for (const LanguageRow& language : retConfData<LanguageRow>()) {
        SCOPED_TRACE("language pack " + language.mark);
        EXPECT_NO_THROW(check(language, readPack(language.mark)));
    }
}

bool isLatinLetter(char letter) {
    return std::isalpha(static_cast<unsigned char>(letter)) != 0;
}

/// Names of the game and of the tools that made it, and shorthand: these may read the same everywhere.
bool isInternational(const std::string& key) {
    return key.starts_with("credit_") || key == "gamename" || key == "corporation" || key == "exp" || key == "lv";
}

TEST(Languages, EveryPackHasTheEnglishKeysAndPlaceholders) {
    forEachPack([](const LanguageRow& language, const LanguagePack& pack) {
        EXPECT_EQ(repeatedKeys(language.mark), std::vector<std::string>{}) << "gives these keys twice";
        for (const auto& [key, text] : english()) EXPECT_TRUE(pack.contains(key)) << "lacks " << key;
        for (const auto& [key, text] : pack) {
            if (!english().contains(key)) {
                ADD_FAILURE() << "has the extra key " << key;
                continue;
            }
            EXPECT_NE(text, "") << key;
            EXPECT_EQ(placeholdersOf(text), placeholdersOf(english().at(key))) << key;
        }
    });
}

TEST(Languages, TheGamesFontsHaveEveryCharacter) {
    Typesetter typesetter;
    ASSERT_EQ(typesetter.missingGlyphs("a\U0010fffdb"), "\U0010fffd");
    forEachPack([&](const LanguageRow& language, const LanguagePack& pack) {
        EXPECT_EQ(typesetter.missingGlyphs(language.name), "");
        for (const auto& [key, text] : pack) EXPECT_EQ(typesetter.missingGlyphs(text), "") << key;
    });
}

/// A language in Latin letters shares some words with English ("Team", "Pause"), but no sentence and not many words.
TEST(Languages, NoEnglishIsLeftAsFiller) {
    constexpr std::size_t kLongestSharedPhrase = 2;
    static constexpr std::size_t kMostSharedTexts = 30;
    forEachPack([](const LanguageRow& language, const LanguagePack& pack) {
        if (language.mark == "en") return;
        const bool isLatin = std::ranges::any_of(pack.at("help12"), isLatinLetter);
        std::vector<std::string> shared;
        for (const auto& [key, text] : english()) {
            if (!pack.contains(key) || pack.at(key) != text || isInternational(key)) continue;
            EXPECT_TRUE(isLatin && Split(text, " ").size() <= kLongestSharedPhrase) << key << " is English: " << text;
            shared.push_back(key);
        }
        EXPECT_LE(shared.size(), kMostSharedTexts) << testing::PrintToString(shared);
    });
}

/// Short labels may coincide where a language has one word for two things; what tells rows apart may not.
TEST(Languages, NoTwoRowsShareANameOrADescription) {
    const auto belongsToRow = [](const std::string& key) {
        const auto isDigit = [](char letter) { return letter >= '0' && letter <= '9'; };
        for (const char* family : {"army_", "castle_", "item_sk_", "stage_", "team_", "wanted_", "guide_", "help"})
            if (key.starts_with(family)) return std::ranges::any_of(key, isDigit);
        return false;
    };
    forEachPack([&](const LanguageRow&, const LanguagePack& pack) {
        std::map<std::string, std::string> firstKeys;
        for (const auto& [key, text] : pack) {
            if (!belongsToRow(key) || !english().contains(key)) continue;
            const std::string& first = firstKeys.emplace(text, key).first->second;
            EXPECT_EQ(english().at(first), english().at(key)) << key << " repeats " << first << ": " << text;
        }
    });
}

}  // namespace
}  // namespace game
