/*
 * Maps screen names to the factories that build them; a name must be registered before a screen is
 * created by it.
 */
#include "runtime/ui/Layers.h"

#include <map>

namespace game {
namespace {

std::map<std::string, LayerFactory> factories;

}  // namespace

void registerLayer(const std::string& name, LayerFactory make) {
    // Registering a name again replaces its earlier factory.
    factories[name] = std::move(make);
}

std::unique_ptr<Node> createLayer(const std::string& name, LayerArg arg) {
    const auto factory = factories.find(name);
    if (factory == factories.end()) fail("no screen \"{}\"", name);
    std::unique_ptr<Node> layer = factory->second(arg);
    layer->setName(name);
    return layer;
}

}  // namespace game
