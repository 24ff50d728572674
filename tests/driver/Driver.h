#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "Game.h"
#include "engine/scene/Director.h"

namespace game {

/// Whether the path of names ends in these whole names.
bool endsInPath(std::string_view whole, std::string_view end);

/// Runs the real game from start-up, without a window and on a simulated clock, and acts on it as a finger would.
/// Scenario tests use it directly; karnvolt-drive puts it on standard input. What cannot be done is a fault.
class Driver {
public:
    /// Without a home folder it makes a temporary one, and removes that in the end.
    explicit Driver(Options options = {});
    ~Driver();

    /// Ends the game without a word, as a kill would, and starts it again on the same home folder.
    void restart();
    /// Closes the game as its window's close button would, and starts it again on the same home folder.
    void reopen();
    const std::filesystem::path& home() const { return options_.home; }

    void step(int steps = 1);
    /// Real seconds.
    void wait(double seconds);
    /// Gives whether the condition came to hold in time.
    bool waitUntil(const std::function<bool()>& condition, double seconds);

    /// Down and up through masks and all. No time passes.
    void tap(Vec2 point);
    void tap(std::string_view path) { tap(widget(path).screenBox().center()); }
    /// Takes a quarter of a second, and lets go at rest.
    void drag(Vec2 from, Vec2 to);

    /// The visible named nodes whose path ends in `path`, in drawing order; for no path all of them, and all labels.
    std::vector<Node*> widgets(std::string_view path = {}) const;
    bool shows(std::string_view path) const { return !widgets(path).empty(); }
    /// The topmost of them.
    Node& widget(std::string_view path) const;
    std::string text(std::string_view path) const;
    bool isEnabled(std::string_view path) const;
    /// Whether some visible label holds these words.
    bool showsText(std::string_view words) const;

    const std::string& scene() const { return director().runningScene()->name(); }
    /// Switches, and waits until the scene's transition has finished.
    void enterScene(const std::string& name);

    /// Sounds, music, native calls and addresses opened since the last call.
    std::vector<std::string> log() { return game_->engine().takeNotes(); }
    void shot(const std::filesystem::path& file) { game_->engine().screenshot().save(file); }

    /// Runs one line of the karnvolt-drive protocol and gives its answer's fields.
    nlohmann::json command(const std::string& line);

private:
    Options options_;
    bool ownsHome_;
    std::unique_ptr<Game> game_;
};

}  // namespace game
