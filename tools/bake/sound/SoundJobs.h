#pragma once

#include <filesystem>
#include <vector>

#include "Job.h"

namespace bake {

/// One job for each piece, fanfare and effect recipe of content/sound/, whose README gives the formats.
std::vector<Job> soundJobs(const std::filesystem::path& projectRoot);

}  // namespace bake
