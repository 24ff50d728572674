#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Options.h"
#include "engine/base/Geometry.h"

namespace engine {

class Audio;
class Director;
class Display;
class HomeLock;
class KeyValueStore;
class Node;

/// What a game tells the engine about itself.
struct Settings {
    std::string title;
    std::string folderName;  ///< Of its folder within the user's data folder.
    /// Gives the visible design size for a window of that many pixels.
    std::function<Size(PixelSize)> designSize;
};

/// Owns every service for as long as a game runs. There is one at a time, and the functions below and `director()`,
/// `assets()`, `layouts()` and `typesetter()` reach its parts from anywhere.
class Engine {
public:
    /// Throws `AlreadyRunning` when another program runs on the same home folder, after telling the player so in a
    /// window of its own when there is to be a window.
    Engine(Settings settings, Options options);
    ~Engine();

    static Engine& current();

    /// One logic step of 1/60 s.
    void step();
    /// Runs the game in its window until that is closed or `quit` is called.
    void runWindow();
    void quit() { quitting_ = true; }
    bool isQuitting() const { return quitting_; }

    /// The whole screen at the window's size, drawn by the real renderer.
    Bitmap screenshot();
    /// Without a window, a hidden one is opened at the first call.
    Display& display();

    const Options& options() const { return options_; }
    /// Whole seconds of the wall clock, or of the simulated one.
    std::int64_t clockSeconds() const;

    /// Without a window, what the game did to the outside world is noted, for tests to take.
    void note(std::string entry);
    std::vector<std::string> takeNotes();

    /// The window is minimised or about to close; it is back.
    std::function<void()> onBackground;
    std::function<void()> onForeground;
    /// The window is being closed: the game's last word, before it goes to the background. No step follows.
    std::function<void()> onClose;

    struct Services;
    Services& services() { return *services_; }

private:
    Settings settings_;
    Options options_;
    std::unique_ptr<HomeLock> lock_;  ///< Outlasts everything that may save.
    std::unique_ptr<Display> display_;
    std::vector<std::string> notes_;
    bool quitting_ = false;
    std::unique_ptr<Services> services_;
};

Audio& audio();
KeyValueStore& store();

inline Platform targetPlatform() {
    return Engine::current().options().platform;
}

inline const std::filesystem::path& writableFolder() {
    return Engine::current().options().home;
}

/// Opens the address in the user's browser.
void openUrl(const std::string& address);

/// Draws the node as it stands in its parent into a picture of `size` points, at a pixel a point, and saves that as a
/// JPEG or a PNG by the file's ending.
void renderToFile(Node& node, Size size, const std::filesystem::path& file);

}  // namespace engine
