/*
 * Answers each line of standard input with one line of JSON until the input ends; a failed command
 * is reported and the loop goes on.
 */
#include <iostream>

#include "driver/Command.h"

namespace {

nlohmann::json answer(game::Driver& driver, const std::string& line) {
    try {
        nlohmann::json fields = driver.command(line);
        // Assigning by key turns a null answer into an object, so a command without fields gives
        // {"ok":true}.
        fields["ok"] = true;
        return fields;
    } catch (const std::exception& error) {
        return {{"ok", false}, {"error", error.what()}};
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        game::Driver driver(engine::Options::parse({argv + 1, argv + argc}, /*windowed=*/false));
        for (std::string line; std::getline(std::cin, line);)
            std::cout << answer(driver, line).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
                      << std::endl;
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        engine::print("karnvolt-drive: {}", error.what());
        return EXIT_FAILURE;
    }
}
