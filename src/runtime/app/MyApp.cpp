#include "runtime/app/MyApp.h"

#include <map>

#include "engine/Engine.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"

namespace game {
namespace {

constexpr const char* kViewRoot = "app.views";

auto& views() {
    static std::map<std::string, std::function<std::unique_ptr<Node>()>> registry;
    return registry;
}

}  // namespace

void registerView(const std::string& name, std::function<std::unique_ptr<Node>()> make) {
    views()[name] = std::move(make);
}

bool hasView(const std::string& name) {
    return views().contains(name);
}

Node& AppBase::enterScene(const std::string& name, double fadeSeconds) const {
    std::unique_ptr<Node> view = createView(name);
    Node& shown = *view;
    director().runScene(std::move(view), fadeSeconds);
    return shown;
}

std::unique_ptr<Node> AppBase::createView(const std::string& name) const {
    if (!hasView(name)) fail(R"(AppBase:createView() - not found view "{}" in search paths "{}")", name, kViewRoot);
    std::unique_ptr<Node> view = views().at(name)();
    view->setName(name);
    return view;
}

MyApp::MyApp() {
    rng().seed(static_cast<std::uint64_t>(Engine::current().clockSeconds()));
}

}  // namespace game
