/*
 * Bakes jobs into a cache of folders named by a hash of what each job depends on, then lays the
 * results out in a target folder. bake() runs only the jobs whose folder is missing and gathers
 * results and failures; install() and prune() work from these, so they have to come after every
 * bake(). One job's failure does not stop the others, but it keeps install() from removing old
 * files.
 */
#include "Oven.h"

#include "art/Text.h"
#include "engine/base/Fault.h"

#include <glib.h>

#include <algorithm>
#include <atomic>
#include <set>
#include <thread>

namespace bake {
namespace fs = std::filesystem;
namespace {

std::string digest(const std::string& bytes) {
    // GLib hands over the string, so it is copied and then released with g_free.
    gchar* hex = g_compute_checksum_for_string(G_CHECKSUM_SHA1, bytes.data(), static_cast<gssize>(bytes.size()));
    std::string result = hex;
    g_free(hex);
    return result;
}

void inParallel(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    // hardware_concurrency() may give 0, hence at least one worker, but never more than there is
    // work.
    std::vector<std::jthread> workers(std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency())));
    for (std::jthread& worker : workers)
        worker = std::jthread([&] {
            // The atomic counter gives each index to one worker only. The workers are declared
            // after `next`, so they are joined before it goes. `work` must not throw, as that
            // would end the program.
            for (size_t index = next++; index < count; index = next++) work(index);
        });
}

/// Runs the job in a scratch folder that then becomes `entry`. Gives the reason of a failure, or nothing.
std::string publish(const Job& job, const fs::path& entry) {
    // The scratch folder lies beside the entry, so a rename can move it into place whole and no
    // one finds a half-written entry.
    std::string scratch = entry.string() + ".XXXXXX";
    if (!g_mkdtemp_full(scratch.data(), 0777)) return "cannot write to " + entry.parent_path().string();
    std::string failure;
    try {
        job.run(scratch);
        std::error_code refusal;
        fs::rename(scratch, entry, refusal);
        // Losing the race to another checkout is no failure: its result is the same.
        if (!fs::exists(entry)) failure = refusal.message();
    } catch (const std::exception& error) {
        failure = error.what();
    }
    std::error_code ignored;
    // After a successful rename there is nothing left under this name; otherwise this clears away
    // the unfinished result.
    fs::remove_all(scratch, ignored);
    return failure;
}

void linkOrCopy(const fs::path& from, const fs::path& to) {
    // A file that is already right stays untouched and keeps its time of change.
    if (fs::exists(to) && (fs::equivalent(from, to) || readFile(from) == readFile(to))) return;
    fs::create_directories(to.parent_path());
    // A hard link cannot replace an existing file, so the old one goes first.
    fs::remove(to);
    std::error_code refusal;
    fs::create_hard_link(from, to, refusal);
    if (refusal) fs::copy_file(from, to);
}

}  // namespace

Oven::Oven(fs::path cache) : cache_(std::move(cache)) {
    fs::create_directories(cache_);
}

std::string Oven::keyOf(const Job& job) {
    std::string recipe = job.name + '\n' + job.settings + '\n';
    for (const fs::path& input : job.inputs) {
        // Each input is read once in an Oven's life, however many jobs share it; later changes to
        // the file go unnoticed.
        std::string& known = digests_[input.string()];
        if (known.empty()) known = digest(readFile(input));
        recipe += known;
    }
    return digest(recipe);
}

std::vector<fs::path> Oven::bake(const std::vector<Job>& jobs) {
    std::vector<fs::path> entries(jobs.size());
    std::vector<std::string> errors(jobs.size());
    std::vector<size_t> missing;
    for (size_t index = 0; index < jobs.size(); ++index) {
        try {
            entries[index] = cache_ / keyOf(jobs[index]);
            if (!fs::exists(entries[index])) missing.push_back(index);
        } catch (const engine::Fault& fault) {
            errors[index] = fault.what();
        }
    }
    inParallel(missing.size(), [&](size_t turn) {
        const size_t index = missing[turn];
        // Looks again, as an equal job or another process may have made the entry meanwhile. Each
        // turn writes only its own slot, so no lock is needed.
        if (!fs::exists(entries[index])) errors[index] = publish(jobs[index], entries[index]);
    });
    bakedCount_ += static_cast<int>(missing.size());

    std::vector<fs::path> folders;
    for (size_t index = 0; index < jobs.size(); ++index) {
        if (errors[index].empty()) {
            folders.push_back(entries[index]);
            results_.push_back({jobs[index].name, entries[index]});
        } else {
            failures_.push_back(jobs[index].name + ": " + errors[index]);
        }
    }
    return folders;
}

void Oven::install(const fs::path& target) {
    std::map<fs::path, std::string> makers;
    for (const Result& result : results_) {
        for (const fs::path& file : filesUnder(result.folder)) {
            const fs::path name = file.lexically_relative(result.folder);
            // The first job to make a file keeps it; a second one is recorded as a failure, even
            // if the bytes are equal.
            const auto [maker, isFirst] = makers.emplace(name, result.job);
            if (isFirst)
                linkOrCopy(file, target / name);
            else
                failures_.push_back(fmt::format("{}: {} also makes {}", result.job, maker->second, name.string()));
        }
    }
    if (!failures_.empty()) return;
    for (const fs::path& file : filesUnder(target))
        if (!makers.contains(file.lexically_relative(target))) fs::remove(file);
}

void Oven::prune() const {
    // Starts with everything in the cache and spares this Oven's results, so without a bake()
    // before it the whole cache goes.
    std::set<fs::path> stale(fs::directory_iterator(cache_), fs::directory_iterator{});
    for (const Result& result : results_) stale.erase(result.folder);
    for (const fs::path& entry : stale) fs::remove_all(entry);
}

}  // namespace bake
