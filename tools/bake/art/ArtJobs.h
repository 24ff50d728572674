#pragma once

#include "Job.h"

namespace bake {

/// One job for each SVG under content/art/. Their results hold pictures and fonts, and pieces for `assemblyJobs`.
std::vector<Job> artJobs(const std::filesystem::path& projectRoot);

/// One job for each sheet and each skeleton that the results of `artJobs` feed.
std::vector<Job> assemblyJobs(const std::vector<std::filesystem::path>& artResults);

}  // namespace bake
