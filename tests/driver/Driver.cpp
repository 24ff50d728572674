/*
 * Owns a windowless Game and drives it: input reaches the director as touches, and waiting is
 * counted in engine steps rather than clock time. Widgets are found by walking the visible nodes
 * of the running scene in drawing order, so the last match is the topmost. The pointers handed out
 * belong to that scene and must not be kept once it may have changed.
 */
#include "driver/Driver.h"

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "driver/Command.h"
#include "engine/base/Time.h"
#include "engine/text/BitmapLabel.h"
#include "engine/ui/Label.h"
#include "runtime/app/SceneSwitch.h"
#include "support/ScratchFolder.h"

namespace game {
namespace {

bool isLabel(const Node& node) {
    return dynamic_cast<const Label*>(&node) || dynamic_cast<const BitmapLabel*>(&node);
}

// Children with a negative z come before the node itself and the others after it, which gives the
// drawing order; this relies on children() being sorted by z. An invisible node hides its whole
// subtree.
void collect(Node& node, std::string_view path, std::vector<Node*>& found) {
    if (!node.isVisible()) return;
    const auto& children = node.children();
    auto child = children.begin();
    for (; child != children.end() && (*child)->z() < 0; ++child) collect(**child, path, found);
    const std::string& name = node.name();
    // A cheap test that spares most nodes the building of their path. It may let too much through,
    // such as the node "book" for the path "ok"; endsInPath then decides.
    const bool mayMatch = !name.empty() && (path.ends_with(name) || name.ends_with(path));
    if (path.empty() ? !name.empty() || isLabel(node) : mayMatch && endsInPath(node.path(), path))
        found.push_back(&node);
    for (; child != children.end(); ++child) collect(**child, path, found);
}

template <class T>
const T& as(const Node& node) {
    const T* widget = dynamic_cast<const T*>(&node);
    if (!widget) fail("\"{}\" is another kind of widget", node.path());
    return *widget;
}

}  // namespace

bool endsInPath(std::string_view whole, std::string_view end) {
    // The match must start at a whole name: "menu/ok" ends in "ok", but "menu/book" does not.
    return whole.ends_with(end) && (whole.size() == end.size() || whole[whole.size() - end.size() - 1] == '/');
}

// ownsHome_ reads options_ after the move, so options_ must stay declared before it.
Driver::Driver(Options options) : options_(std::move(options)), ownsHome_(options_.home.empty()) {
    options_.windowed = false;
    if (ownsHome_) options_.home = makeScratchFolder();
    restart();
}

Driver::~Driver() {
    // The game ends before its home folder is removed.
    game_.reset();
    std::error_code ignored;
    if (ownsHome_) std::filesystem::remove_all(options_.home, ignored);
}

void Driver::restart() {
    // Destroys the old game first; assigning alone would build the new one while the old still
    // lives.
    game_.reset();
    game_ = std::make_unique<Game>(options_);
    step();
}

void Driver::reopen() {
    if (const auto& close = game_->engine().onClose) close();
    if (const auto& background = game_->engine().onBackground) background();
    restart();
}

void Driver::step(int steps) {
    for (int i = 0; i < steps; ++i) game_->engine().step();
}

void Driver::wait(double seconds) {
    step(static_cast<int>(std::lround(seconds / kStep)));
}

bool Driver::waitUntil(const std::function<bool()>& condition, double seconds) {
    // For n steps the condition is checked n + 1 times, so even 0 seconds gives it one check.
    for (long steps = std::lround(seconds / kStep); !condition(); --steps) {
        if (steps <= 0) return false;
        step();
    }
    return true;
}

void Driver::tap(Vec2 point) {
    director().touch(TouchPhase::began, point);
    director().touch(TouchPhase::ended, point);
}

void Driver::drag(Vec2 from, Vec2 to) {
    constexpr int kMoves = 5;
    constexpr int kRestingSteps = 10;
    director().touch(TouchPhase::began, from);
    for (int move = 1; move <= kMoves; ++move) {
        // From x 0 to 100 the finger visits 20, 40, 60, 80 and 100, one step apart.
        director().touch(TouchPhase::moved, from + (to - from) * move / kMoves);
        step();
    }
    step(kRestingSteps);
    director().touch(TouchPhase::ended, to);
}

std::vector<Node*> Driver::widgets(std::string_view path) const {
    std::vector<Node*> found;
    collect(*director().runningScene(), path, found);
    return found;
}

Node& Driver::widget(std::string_view path) const {
    const std::vector<Node*> found = widgets(path);
    if (found.empty()) fail("no visible widget \"{}\" in {}", path, scene());
    return *found.back();
}

std::string Driver::text(std::string_view path) const {
    return as<Label>(widget(path)).text();
}

bool Driver::isEnabled(std::string_view path) const {
    return as<Widget>(widget(path)).isEnabled();
}

bool Driver::showsText(std::string_view words) const {
    return std::ranges::any_of(widgets(), [words](const Node* node) {
        const auto* label = dynamic_cast<const Label*>(node);
        return label && label->text().find(words) != std::string::npos;
    });
}

void Driver::enterScene(const std::string& name) {
    constexpr double kLongestSwitch = 2;
    GAME_OS::switchScene(name);
    step();
    // The name alone would not show that the transition has finished.
    if (!waitUntil([&] { return scene() == name && !director().isChangingScene(); }, kLongestSwitch))
        fail("the scene \"{}\" did not come", name);
}

nlohmann::json Driver::command(const std::string& line) {
    return Command::run(*this, line);
}

}  // namespace game
