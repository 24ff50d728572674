#include <cstdlib>

#include "Game.h"
#include "engine/base/Fault.h"

int main(int argc, char** argv) {
    try {
        game::Game game(engine::Options::parse({argv + 1, argv + argc}, /*windowed=*/true));
        game.engine().runWindow();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        engine::print("karnvolt: {}", error.what());
        return EXIT_FAILURE;
    }
}
