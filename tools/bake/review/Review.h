#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

/// Runs one of the commands that draw sources for a person to look at: preview, strip or contact.
void review(const std::filesystem::path& projectRoot, const std::vector<std::string>& arguments);

}  // namespace bake
