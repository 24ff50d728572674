#pragma once

#include "Job.h"

#include <map>

namespace bake {

/// Runs jobs in parallel and keeps their results in a cache, each under the hash of all that it depends on. Several
/// checkouts may share one cache at the same time: an entry appears by one rename and never changes afterwards. A
/// failed job does not hold up the others.
class Oven {
public:
    explicit Oven(std::filesystem::path cache);

    /// Gives the folders that hold the results of the jobs that succeeded, in the jobs' order.
    std::vector<std::filesystem::path> bake(const std::vector<Job>& jobs);

    /// Makes `target` hold every result so far, and nothing else unless a job has failed. A result's folders whose
    /// names start with a dot are only for later jobs, and stay behind.
    void install(const std::filesystem::path& target);

    /// Drops the cache's entries that no job has asked for.
    void prune() const;

    /// One line for each failure, which starts with the job's name.
    const std::vector<std::string>& failures() const { return failures_; }
    int bakedCount() const { return bakedCount_; }

private:
    struct Result {
        std::string job;
        std::filesystem::path folder;
    };

    std::string keyOf(const Job& job);

    std::filesystem::path cache_;
    std::map<std::string, std::string> digests_;
    std::vector<Result> results_;
    std::vector<std::string> failures_;
    int bakedCount_ = 0;
};

}  // namespace bake
