#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"

namespace engine {

/// The platform that the engine reports. Any desktop host is `win` unless it is told to act as a phone.
enum class Platform { win, ios, android, other };

/// How the engine is asked to run.
struct Options {
    Platform platform = Platform::win;
    PixelSize size{960, 640};
    std::filesystem::path home;  ///< The writable folder; the user's data folder when empty.
    /// Without a window there is no sound either, and the clock is simulated and starts at this many seconds.
    bool windowed = true;
    std::int64_t seed = 1;

    /// Reads --platform, --size and --home, and without a window --seed. Anything else is a fault.
    static Options parse(const std::vector<std::string>& arguments, bool windowed);
};

}  // namespace engine
