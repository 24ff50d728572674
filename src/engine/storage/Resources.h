#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

/// Finding and reading the baked files. Names are relative to the search paths, which in turn are relative to the
/// folder above the running binary's own: "res/" is build/res/ for build/release/karnvolt.
namespace engine {

/// Appends a folder to the search paths, unless it is there already. "res/" is always searched.
void addSearchPath(const std::filesystem::path& folder);

bool hasResource(std::string_view name);

/// Fails, naming the file, when no search path holds it.
std::filesystem::path resourcePath(std::string_view name);

/// Fails, naming the file, when it is missing or malformed.
nlohmann::json readJsonResource(std::string_view name);
/// As `readJsonResource`, for a file that has been found already. Safe on any thread.
nlohmann::json readJsonFile(const std::filesystem::path& file);

/// Counts the files looked up so far, so that a test can tell that a stretch of play read nothing.
std::size_t resourceLookups();

}  // namespace engine
