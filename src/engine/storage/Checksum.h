#pragma once

#include <optional>
#include <string>
#include <string_view>

/// A checksum against torn writes and decayed disks. It is no defence against a player with an editor.
namespace engine {

/// The text with its checksum in front.
std::string withChecksum(std::string_view text);

/// The text that went into `withChecksum`; nothing when it has changed since.
std::optional<std::string> verifyChecksum(std::string_view stored);

}  // namespace engine
