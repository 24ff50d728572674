#pragma once

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace game {

/// A new, empty folder under the system's temporary folder, its name beginning with `prefix`. Fails when none can be
/// made. The caller removes it.
inline std::filesystem::path makeScratchFolder(const std::string& prefix = "karnvolt") {
    std::string pattern = std::filesystem::temp_directory_path() / (prefix + "-XXXXXX");
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder " + pattern + ": " + std::strerror(errno));
    return pattern;
}

/// An empty folder that lasts as long as this object.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& prefix = "karnvolt") : path_(makeScratchFolder(prefix)) {}
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace game
