#include <gtest/gtest.h>

#include <future>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <stdexcept>

#include "engine/audio/Clip.h"
#include "engine/storage/Resources.h"
#include "sound/Wave.h"

namespace {

using bake::framesIn;
using bake::Wave;
using engine::kChannels;

Wave decode(const std::string& folder, const std::string& name) {
    return engine::Clip::decode(engine::resourcePath("audio/" + folder + "/" + name + ".m4a")).samples;
}

std::vector<std::string> column(const std::string& table, const char* name) {
    std::vector<std::string> cells;
    for (const auto& row : engine::readJsonResource("conf/" + table + ".json")) cells.push_back(row.at(name));
    return cells;
}

/// The files of the soldiers' and bosses' sounds, by event ("atk", "hurt", "sk").
std::map<std::string, std::set<std::string>> unitSounds() {
    std::map<std::string, std::set<std::string>> files;
    for (const std::string& cell : column("config_soldier", "sfx")) {
        std::istringstream items(cell);
        for (std::string item; std::getline(items, item, '|');)
            files[item.substr(0, item.find('-'))].insert(item.substr(item.find('-') + 1));
    }
    return files;
}

std::set<std::string> namedEffects() {
    std::set<std::string> names;
    for (const auto& cells :
         {column("config_audio", "name"), column("config_skill", "sfx"), column("config_castleSkill", "sfx")})
        names.insert(cells.begin(), cells.end());
    for (const auto& [event, files] : unitSounds()) names.insert(files.begin(), files.end());
    return names;
}

std::string fileOfCue(const std::string& cue) {
    for (const auto& row : engine::readJsonResource("conf/config_audio.json"))
        if (row.at("ID") == cue) return row.at("name");
    throw std::out_of_range(cue);
}

double secondsOf(const Wave& wave) {
    return static_cast<double>(wave.size()) / kChannels / engine::kSampleRate;
}

Wave opening(const Wave& wave, double seconds) {
    return {wave.begin(), wave.begin() + std::min(wave.size(), framesIn(seconds) * kChannels)};
}

Wave ending(const Wave& wave, double seconds) {
    return {wave.end() - std::min(wave.size(), framesIn(seconds) * kChannels), wave.end()};
}

/// The largest step from one sample to the next, either channel.
float steepestStep(const Wave& wave) {
    float steepest = 0;
    for (std::size_t i = kChannels; i < wave.size(); ++i)
        steepest = std::max(steepest, std::abs(wave[i] - wave[i - kChannels]));
    return steepest;
}

/// How sharply the signal bends at each sample. A click is a bend far sharper than those around it.
Wave bends(const Wave& wave) {
    Wave result;
    for (std::size_t i = 2 * kChannels; i < wave.size(); ++i)
        result.push_back(wave[i] - 2 * wave[i - kChannels] + wave[i - 2 * kChannels]);
    return result;
}

Wave acrossSeam(const Wave& loop, double seconds) {
    Wave seam = ending(loop, seconds);
    std::ranges::copy(opening(loop, seconds), std::back_inserter(seam));
    return seam;
}

/// The last frame of the loop, then its first: what the ear hears as it wraps round.
Wave seam(const Wave& loop) {
    Wave frames(loop.end() - kChannels, loop.end());
    frames.insert(frames.end(), loop.begin(), loop.begin() + kChannels);
    return frames;
}

/// Gives the piece's loudness.
double checkPiece(const std::string& name) {
    SCOPED_TRACE(name);
    const Wave loop = decode("bgm", name);
    EXPECT_GE(loop.size(), framesIn(45) * kChannels);
    EXPECT_LT(bake::peakOf(loop), 1);

    // The encoder's priming and padding would leave a few milliseconds of near silence at one end, and a jump where
    // the last sample meets the first.
    constexpr double kNear = 0.01;
    const float ringing = std::max(bake::peakOf(ending(loop, kNear)), bake::peakOf(opening(loop, kNear)));
    EXPECT_GT(ringing, 0.005);
    EXPECT_GT(bake::peakOf(ending(loop, 0.002)), ringing / 8) << "ends in silence";
    EXPECT_GT(bake::peakOf(opening(loop, 0.002)), ringing / 8) << "starts with silence";
    EXPECT_LE(steepestStep(seam(loop)), std::max(steepestStep(ending(loop, kNear)), steepestStep(opening(loop, kNear))))
        << "jumps as it wraps round";
    const float sharpestNearby =
        std::max(bake::peakOf(bends(ending(loop, 0.05))), bake::peakOf(bends(opening(loop, 0.05))));
    EXPECT_LE(bake::peakOf(bends(acrossSeam(loop, 0.001))), sharpestNearby) << "bends sharply as it wraps round";
    return bake::integratedLoudness(loop);
}

TEST(Sound, EveryNamedEffectIsAudibleAtOnceAndDoesNotClip) {
    for (const std::string& name : namedEffects()) {
        SCOPED_TRACE(name);
        const Wave wave = decode("sfx", name);
        const float peak = bake::peakOf(wave);
        EXPECT_LT(peak, 1);
        EXPECT_GT(bake::peakLoudness(wave), -30);
        EXPECT_GT(bake::peakOf(opening(wave, 0.02)), peak / 40) << "starts late";
        EXPECT_LT(bake::peakOf(ending(wave, 0.001)), peak / 40) << "is cut off";
    }
}

// Even loudness keeps the quietest blow audible over the music in a fight (baked at -17 LUFS and played at 0.6, so
// about -21); the mixer turns the effects down together as they crowd in, so the loud ones need no more room.
TEST(Sound, EveryEffectIsAboutAsLoudAsTheMusic) {
    for (const std::string& name : namedEffects()) {
        const double loudness = bake::peakLoudness(decode("sfx", name));
        EXPECT_GE(loudness, -23) << name;
        EXPECT_LE(loudness, -14) << name;
    }
}

TEST(Sound, TheBattlesOwnSoundsAreOverBeforeTheMomentIsGone) {
    const auto sounds = unitSounds();
    for (const char* event : {"atk", "hurt"})
        for (const std::string& name : sounds.at(event)) EXPECT_LE(secondsOf(decode("sfx", name)), 1) << name;
    for (const char* cue :
         {"start_fight", "pause", "game_speed", "tread", "def", "rush", "army", "boss", "castle_skill", "skill",
          "mission_complete", "castle_skill_warning", "castle_destroy", "blast"})
        EXPECT_LE(secondsOf(decode("sfx", fileOfCue(cue))), 2.5) << cue;
}

TEST(Sound, EveryPieceLoopsSeamlesslyAndIsAsLoudAsTheOthers) {
    constexpr int kMaps = 20;
    std::vector<std::future<double>> checks;
    checks.push_back(std::async(std::launch::async, checkPiece, "bgm100"));
    for (int piece = 0; piece <= kMaps; ++piece)
        checks.push_back(std::async(std::launch::async, checkPiece, "bgm" + std::to_string(piece)));

    std::set<double> loudnesses;
    for (auto& check : checks) loudnesses.insert(check.get());
    EXPECT_GT(*loudnesses.begin(), -20);
    EXPECT_LE(*loudnesses.rbegin() - *loudnesses.begin(), 3);
}

}  // namespace
