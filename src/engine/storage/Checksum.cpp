/*
 * Puts a hash in front of a text and later recomputes it from the rest to detect changes.
 */
#include "engine/storage/Checksum.h"

#include <fmt/core.h>

#include <cstdint>

namespace engine {
namespace {

/// 64-bit FNV-1a in hexadecimal, and a blank.
std::string prefixFor(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const unsigned char byte : text) hash = (hash ^ byte) * 0x100000001b3;
    return fmt::format("{:016x} ", hash);
}

}  // namespace

std::string withChecksum(std::string_view text) {
    return prefixFor(text).append(text);
}

std::optional<std::string> verifyChecksum(std::string_view stored) {
    // The prefix is 17 characters, 16 digits and a blank. Testing the length first keeps `substr`
    // from throwing on shorter input.
    const std::size_t length = prefixFor("").size();
    if (stored.size() < length || !stored.starts_with(prefixFor(stored.substr(length)))) return std::nullopt;
    return std::string(stored.substr(length));
}

}  // namespace engine
