#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace bake {

/// One independent piece of the bake. Jobs run in parallel, and a job runs again only when the bytes of its inputs or
/// its `settings` have changed; its results are kept in a cache under the hash of both.
struct Job {
    std::string name;                           ///< Shown in progress and errors: the main source's path.
    std::vector<std::filesystem::path> inputs;  ///< Every file that the result depends on, the baker's code included.
    std::string settings;                       ///< Whatever else it depends on, such as a table's row.
    /// Writes the results under `out`, laid out as in build/res/. Throws when a source is broken.
    std::function<void(const std::filesystem::path& out)> run;
};

}  // namespace bake
