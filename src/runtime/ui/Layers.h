#pragma once

#include <optional>

#include "engine/scene/Node.h"
#include "runtime/UsingEngine.h"

/// Screens by name, for whoever opens one that lies above or beside it: the hub's stack and the battle's result panels.
namespace game {

/// The one argument that a screen may be opened with: a stage number.
using LayerArg = std::optional<int>;
using LayerFactory = std::function<std::unique_ptr<Node>(LayerArg)>;

void registerLayer(const std::string& name, LayerFactory make);

/// For a screen whose constructor takes a `LayerArg`, a number that it cannot do without, or nothing.
template <class Layer>
void registerLayer(const std::string& name) {
    registerLayer(name, [name]([[maybe_unused]] LayerArg arg) {
        if constexpr (std::constructible_from<Layer, LayerArg>) {
            return std::make_unique<Layer>(arg);
        } else if constexpr (std::constructible_from<Layer, int>) {
            if (!arg) fail("the screen \"{}\" needs an argument", name);
            return std::make_unique<Layer>(*arg);
        } else {
            return std::make_unique<Layer>();
        }
    });
}

/// A new screen that bears its name: `addChild(createLayer("teamLayer", stage), 5)`. An unknown name fails.
std::unique_ptr<Node> createLayer(const std::string& name, LayerArg arg = {});

}  // namespace game
