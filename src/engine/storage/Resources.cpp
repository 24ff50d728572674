/*
 * Resolves names against an ordered list of folders, in which the first regular file found wins,
 * and parses JSON from the result. The list starts with "res/" and then the root, and added
 * folders are searched after them. Each resolution, also one by `hasResource`, raises the counter;
 * `readJsonFile` takes a finished path and does not.
 */
#include "engine/storage/Resources.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "engine/base/Fault.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::atomic<std::size_t> lookups;

const fs::path& root() {
    static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    return folder;
}

std::vector<fs::path>& searchPaths() {
    static std::vector<fs::path> paths{root() / "res/", root()};
    return paths;
}

std::optional<fs::path> locate(std::string_view name) {
    ++lookups;
    for (const fs::path& folder : searchPaths())
        if (fs::path file = folder / name; fs::is_regular_file(file)) return file;
    return std::nullopt;
}

}  // namespace

void addSearchPath(const fs::path& folder) {
    // An absolute folder replaces the root, as `/` on paths does.
    const fs::path path = root() / folder;
    if (std::ranges::count(searchPaths(), path) == 0) searchPaths().push_back(path);
}

bool hasResource(std::string_view name) {
    return locate(name).has_value();
}

fs::path resourcePath(std::string_view name) {
    if (auto file = locate(name)) return *file;
    fail("missing file \"{}\"", name);
}

nlohmann::json readJsonResource(std::string_view name) {
    return readJsonFile(resourcePath(name));
}

nlohmann::json readJsonFile(const fs::path& path) {
    // A file that cannot be opened gives an empty text, which the parser refuses, so it is
    // reported as malformed too.
    std::ifstream file(path, std::ios::binary);
    // Parsing a string is much faster than parsing the stream.
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        fail("malformed file \"{}\": {}", path.string(), error.what());
    }
}

std::size_t resourceLookups() {
    return lookups;
}

}  // namespace engine
