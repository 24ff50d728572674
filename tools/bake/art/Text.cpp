/*
 * File, word and number helpers that report bad input through `engine::fail` rather than returning
 * a partial result.
 */
#include "art/Text.h"

#include "engine/base/Fault.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <fstream>

namespace bake {
namespace fs = std::filesystem;

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // The second test is needed because some platforms let a stream open a folder.
    if (!in || !fs::is_regular_file(file)) engine::fail("cannot read {}", file.string());
    std::string bytes(fs::file_size(file), '\0');
    in.read(bytes.data(), std::ssize(bytes));
    return bytes;
}

Json readJson(const fs::path& file) try { return Json::parse(readFile(file)); } catch (const Json::parse_error& error) {
    engine::fail("{}: {}", file.filename().string(), error.what());
}

void writeFile(const fs::path& file, std::string_view bytes) {
    // Made absolute first, since a bare file name has an empty parent path, which cannot be
    // created.
    fs::create_directories(fs::absolute(file).parent_path());
    std::ofstream out(file, std::ios::binary);
    // The flush brings out errors that buffering would hide, such as a full disk; a failed open
    // ends up here too.
    if (!out.write(bytes.data(), std::ssize(bytes)).flush()) engine::fail("cannot write {}", file.string());
}

std::vector<fs::path> filesUnder(const fs::path& folder) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (fs::recursive_directory_iterator entry(folder), end; entry != end; ++entry) {
        if (entry->path().filename().string().starts_with('.'))
            entry.disable_recursion_pending();
        else if (entry->is_regular_file())
            files.push_back(entry->path());
    }
    // Directory iteration has no fixed order, so sorting makes the result repeatable.
    std::ranges::sort(files);
    return files;
}

// Each character of `separators` separates by itself: `1-2||3` split at `-|` gives 1, 2 and 3.
std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (size_t start = text.find_first_not_of(separators); start != text.npos;) {
        const size_t end = text.find_first_of(separators, start);
        pieces.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

// Matches whole words only, so `armour` does not have the word `arm`.
bool hasWord(std::string_view text, std::string_view word) {
    return std::ranges::count(split(text), word) > 0;
}

double toNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text must be used up, so `1.5px`, a leading space and an empty text all fail.
    if (error != std::errc() || end != text.end()) engine::fail("\"{}\" is not a number", text);
    return number;
}

std::vector<double> toNumbers(std::string_view text, size_t count) {
    std::vector<double> numbers;
    for (const std::string& word : split(text)) numbers.push_back(toNumber(word));
    if (count > 0 && numbers.size() != count) engine::fail("\"{}\" should be {} numbers", text, count);
    return numbers;
}

}  // namespace bake
