/*
 * Lists the jobs that turn content/sound into audio files. The rendering waits until a job's `run`
 * is called, but recipe books are read while the list is built. Music passes from the studio
 * through closeLoop and master to audio/bgm. Fanfares and recipes meet in finishEffect and share
 * the folder audio/sfx, hence the one set of claimed names. Each bake makes its own Studio, so
 * jobs share no scratch folder.
 */
#include "sound/SoundJobs.h"

#include <set>

#include "art/Text.h"
#include "engine/base/Fault.h"
#include "sound/Mastering.h"
#include "sound/Recipe.h"
#include "sound/Studio.h"
#include "sound/Synth.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

constexpr double kMusicLoudness = -17;
constexpr double kFanfareLoudness = -16;
/// How long a fanfare may ring after its last bar: a cue in the middle of a battle must not outlast the moment.
constexpr double kFanfareRingSeconds = 0.7;

fs::path effectFile(const fs::path& out, const std::string& name) {
    return out / "audio/sfx" / (name + ".m4a");
}

void bakePiece(const fs::path& score, const fs::path& out) {
    const Studio studio;
    Wave wave = studio.perform(score);
    closeLoop(wave, scoreSeconds(score));
    // The gain is the target less the measured loudness: a piece measured at -23 LUFS is raised by
    // 6 dB. Measuring after closeLoop makes the figure describe the wave that is encoded.
    master(wave, kMusicLoudness - integratedLoudness(wave));
    studio.encode(wave, out / "audio/bgm" / score.filename().replace_extension(".m4a"));
}

void finishEffect(const Studio& studio, Wave wave, double loudness, const fs::path& file) {
    trimSilence(wave);
    master(wave, loudness - peakLoudness(wave));
    studio.encode(wave, file);
}

void bakeFanfare(const fs::path& score, const fs::path& out) {
    const Studio studio;
    Wave wave = studio.perform(score);
    fadeOut(wave, scoreSeconds(score), kFanfareRingSeconds);
    finishEffect(studio, std::move(wave), kFanfareLoudness, effectFile(out, score.stem()));
}

void bakeRecipe(const Recipe& recipe, const fs::path& out) {
    const Studio studio;
    // Reverb comes before the measurement in finishEffect, so `recipe.loudness` holds for the wet
    // sound.
    finishEffect(studio, studio.reverberate(synthesize(recipe), recipe.room), recipe.loudness,
                 effectFile(out, recipe.name));
}

}  // namespace

std::vector<Job> soundJobs(const fs::path& projectRoot) {
    const fs::path content = projectRoot / "content/sound";
    const std::vector<fs::path> code = filesUnder(projectRoot / "tools/bake/sound");
    std::vector<Job> jobs;

    std::set<std::string> effects;
    const auto claim = [&](const std::string& name) {
        if (!effects.insert(name).second) engine::fail("content/sound: two effects are named \"{}\"", name);
    };
    const auto addScore = [&](const fs::path& score, auto bakeScore) {
        Job& job = jobs.emplace_back(Job{.name = score.lexically_relative(projectRoot), .inputs = code});
        job.inputs.push_back(score);
        job.settings = job.name;
        // Captured by value, because the job runs after this function's locals are gone.
        job.run = [score, bakeScore](const fs::path& out) { bakeScore(score, out); };
    };

    for (const fs::path& score : filesUnder(content / "music")) addScore(score, bakePiece);
    for (const fs::path& score : filesUnder(content / "fanfares")) {
        claim(score.stem());
        addScore(score, bakeFanfare);
    }
    for (const fs::path& book : filesUnder(content / "effects")) {
        for (const Recipe& recipe : readRecipes(book)) {
            claim(recipe.name);
            // The book is not among the inputs. `settings` carries the recipe's text instead, so
            // an edit to one recipe leaves its neighbours' jobs as they were.
            jobs.push_back({.name = fmt::format("{} ({})", book.lexically_relative(projectRoot).string(), recipe.name),
                            .inputs = code,
                            .settings = recipe.text,
                            .run = [recipe](const fs::path& out) { bakeRecipe(recipe, out); }});
        }
    }
    return jobs;
}

}  // namespace bake
