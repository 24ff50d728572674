/*
 * Takes the second number of statm, the resident pages, and converts it to megabytes of 2^20
 * bytes.
 */
#pragma once

#include <unistd.h>

#include <fstream>

namespace game {

/// Of this process.
inline double residentMegabytes() {
    double allPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return residentPages * static_cast<double>(getpagesize()) / (1 << 20);
}

}  // namespace game
