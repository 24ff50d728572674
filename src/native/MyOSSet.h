#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

/// The native helpers that are the same on every platform.
class MyOSSet {
public:
    /// The stored form of the save record's text.
    static std::string quilSaveData(std::string_view text);
    /// The record's text: empty when nothing is stored yet, and nothing at all when the stored form is damaged.
    static std::optional<std::string> quilParseData(std::string_view stored);
};

}  // namespace game
