#pragma once

#include <filesystem>
#include <stdexcept>

namespace engine {

/// Another program holds the home folder.
struct AlreadyRunning : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Keeps a second program off a home folder, where each would overwrite the other's saves. It holds an advisory lock
/// on a file in the folder, which the system lets go however the program ends, so a killed game leaves nothing behind.
/// A folder that cannot hold the file cannot be saved in either, and goes unlocked.
class HomeLock {
public:
    /// Throws `AlreadyRunning` when another program holds the folder.
    explicit HomeLock(const std::filesystem::path& folder);
    HomeLock(const HomeLock&) = delete;
    HomeLock& operator=(const HomeLock&) = delete;
    ~HomeLock();

    static std::filesystem::path fileIn(const std::filesystem::path& folder) { return folder / "lock"; }

private:
    int fd_ = -1;
};

}  // namespace engine
