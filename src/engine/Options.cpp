/*
 * Turns command-line arguments into Options and fails at the first one it cannot use. Each option
 * takes the argument after it as its value, and the helpers check platform, size and seed. An
 * option left out keeps its default, and one given twice keeps the later value.
 */
#include "engine/Options.h"

#include <charconv>

#include "engine/base/Fault.h"

namespace engine {
namespace {

// The whole text has to be the number: "12a", "+5", an empty text and a value too large for the
// type all give nothing.
template <class Number>
std::optional<Number> readNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

Platform readPlatform(const std::string& name) {
    if (name == "win") return Platform::win;
    if (name == "ios") return Platform::ios;
    if (name == "android") return Platform::android;
    fail("--platform takes win, ios or android, not \"{}\"", name);
}

PixelSize readSize(std::string_view text) {
    constexpr int kSmallest = 160;
    constexpr int kLargest = 8192;
    const std::size_t cross = text.find('x');
    const auto side = [&](std::string_view digits) {
        // Text that is no number becomes 0, which is below the smallest side and so ends in the
        // same message.
        const int pixels = readNumber<int>(digits).value_or(0);
        // Without an x both cuts below give the whole text, so "960" would pass as two good sides
        // but for the first test.
        if (cross == std::string_view::npos || pixels < kSmallest || pixels > kLargest)
            fail("--size takes WxH, each from {} to {}, not \"{}\"", kSmallest, kLargest, text);
        return pixels;
    };
    return {side(text.substr(0, cross)), side(text.substr(cross + 1))};
}

}  // namespace

Options Options::parse(const std::vector<std::string>& arguments, bool windowed) {
    Options options{.windowed = windowed};
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        const std::string& option = *argument;
        // Moves the loop's own iterator on to the value, so it may be called only once for an
        // option. The reference `option` still names the option for the message.
        const auto value = [&]() -> const std::string& {
            if (++argument == arguments.end()) fail("{} needs a value", option);
            return *argument;
        };
        if (option == "--platform") {
            options.platform = readPlatform(value());
        } else if (option == "--size") {
            options.size = readSize(value());
        } else if (option == "--home") {
            options.home = value();
        } else if (option == "--seed" && !windowed) {
            const auto seed = readNumber<std::int64_t>(value());
            if (!seed) fail("--seed takes a whole number, not \"{}\"", *argument);
            options.seed = *seed;
        } else {
            // With a window, --seed ends up here too, and the message leaves it out.
            fail("unknown option \"{}\"; the options are --platform win|ios|android, --size WxH, {}--home DIR", option,
                 windowed ? "" : "--seed N, ");
        }
    }
    return options;
}

}  // namespace engine
