#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// Objects keep the order in which their members were written.
using Json = nlohmann::ordered_json;

std::string readFile(const std::filesystem::path& file);
Json readJson(const std::filesystem::path& file);
/// Makes the file's folder when it is missing.
void writeFile(const std::filesystem::path& file, std::string_view bytes);
/// Every file under a folder, sorted, leaving out hidden files and folders. A missing folder has none.
std::vector<std::filesystem::path> filesUnder(const std::filesystem::path& folder);

/// The pieces between any of the separators, without empty ones.
std::vector<std::string> split(std::string_view text, std::string_view separators = " ,\t\r\n");
bool hasWord(std::string_view text, std::string_view word);
double toNumber(std::string_view text);
/// Numbers with spaces or commas between; exactly `count` of them, unless that is 0.
std::vector<double> toNumbers(std::string_view text, size_t count = 0);

}  // namespace bake
