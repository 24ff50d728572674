#pragma once

#include <fmt/core.h>

#include <stdexcept>

namespace engine {

/// Something that the program or its shipped content got wrong. The message is one line that names the culprit.
class Fault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
    throw Fault(fmt::format(format, std::forward<Args>(args)...));
}

/// One line of diagnostics on standard error.
template <class... Args>
void print(fmt::format_string<Args...> format, Args&&... args) {
    fmt::print(stderr, "{}\n", fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine
