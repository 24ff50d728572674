/*
 * Bakes all of the game's content when started without arguments, and otherwise hands them to the
 * review commands. A bake runs the plain copies, then the sounds, then the art and what is
 * assembled from it, all through one oven that collects the failures.
 */
#include "Oven.h"
#include "art/ArtJobs.h"
#include "art/Text.h"
#include "engine/base/Fault.h"
#include "review/Review.h"
#include "sound/SoundJobs.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

namespace bake {
namespace fs = std::filesystem;
namespace {

/// The tables, language packs, layouts and adverts, which the game reads as they are written.
std::vector<Job> copyJobs(const fs::path& projectRoot) {
    const fs::path content = projectRoot / "content";
    std::vector<Job> jobs;
    for (const char* folder : {"conf", "language", "gui"}) {
        for (const fs::path& file : filesUnder(content / folder)) {
            // A folder's README is for its authors, not the game.
            if (file.extension() != ".json") continue;
            const std::string name = file.lexically_relative(content).string();
            // Adverts lose the leading "gui/": "gui/ads/a.json" is written to "ads/a.json". The
            // job's name keeps the full path.
            const fs::path target =
                name.starts_with("gui/ads/") ? file.lexically_relative(content / "gui").string() : name;
            // The paths are captured by value, because the job runs after this loop has ended. The
            // result of `readJson` is dropped, and the file's own text is written rather than a
            // reprint.
            jobs.push_back({.name = "content/" + name, .inputs = {file}, .run = [file, target](const fs::path& out) {
                                readJson(file);
                                writeFile(out / target, readFile(file));
                            }});
        }
    }
    return jobs;
}

int bakeAll(const fs::path& projectRoot) {
    const char* sharedCache = std::getenv("KARNVOLT_BAKE_CACHE");
    Oven oven(sharedCache ? sharedCache : projectRoot / "build/bake-cache");
    oven.bake(copyJobs(projectRoot));
    oven.bake(soundJobs(projectRoot));
    // The inner bake must finish first, since the assembly jobs are made from what it returns.
    oven.bake(assemblyJobs(oven.bake(artJobs(projectRoot))));
    oven.install(projectRoot / "build/res");

    for (const std::string& failure : oven.failures()) engine::print("error: {}", failure);
    if (!oven.failures().empty()) return EXIT_FAILURE;
    // Only the project's own cache is pruned, and only after a run without failures.
    if (!sharedCache) oven.prune();
    if (oven.bakedCount() > 0) engine::print("bake: {} jobs done", oven.bakedCount());
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace bake

// The try block spans the whole function, so errors from finding the root are reported too. The
// link to the running program makes the root independent of the working directory.
int main(int argc, char** argv) try {
    // The program lies in build/release/.
    const auto projectRoot = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path().parent_path();
    if (argc == 1) return bake::bakeAll(projectRoot);
    bake::review(projectRoot, {argv + 1, argv + argc});
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    engine::print("error: {}", error.what());
    return EXIT_FAILURE;
}
