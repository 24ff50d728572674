#include "engine/Engine.h"

#include <SDL.h>

#include <ctime>

#include "engine/audio/Audio.h"
#include "engine/backend/Display.h"
#include "engine/backend/WindowLoop.h"
#include "engine/base/Time.h"
#include "engine/render/Assets.h"
#include "engine/scene/Director.h"
#include "engine/storage/HomeLock.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/text/Typesetter.h"
#include "engine/ui/LayoutReader.h"

#ifdef __SANITIZE_ADDRESS__
/// Fontconfig keeps its configuration for good, and so does the D-Bus connection that SDL opens for a window.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libdbus-1\n";
}
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
/// GCC 12's sanitizer guesses where a loaded library's thread-local storage lies, and a wrong guess crashes the leak
/// check at exit.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
/// Libraries stay loaded: what an unloaded driver has kept would count as a leak, and one without a name to suppress.
extern "C" int dlclose(void* /*library*/) noexcept {
    return 0;
}
#endif

namespace engine {
namespace {

Engine* running = nullptr;

std::filesystem::path userDataFolder() {
    if (const char* data = SDL_getenv("XDG_DATA_HOME"); data && *data) return data;
    if (const char* home = SDL_getenv("HOME")) return std::filesystem::path(home) / ".local/share";
    fail("there is no home folder to save in; name one with --home");
}

/// In a window of its own, before the game has one. With the video started first, SDL asks the display server that a
/// game window would use, and not some other.
void showMessage(const std::string& title, const std::string& text) {
    const bool hasVideo = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) != 0)
        print("cannot show a message: {}", SDL_GetError());
    if (hasVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace

/// The director comes last, so that the scenes go before what they draw from.
struct Engine::Services {
    KeyValueStore store;
    Audio audio;
    Assets assets;
    Typesetter typesetter;
    LayoutReader layouts;
    Director director;
};

Engine::Engine(Settings settings, Options options) : settings_(std::move(settings)), options_(std::move(options)) {
    if (options_.home.empty()) options_.home = userDataFolder() / settings_.folderName;
    try {
        lock_ = std::make_unique<HomeLock>(options_.home);
    } catch (const AlreadyRunning& refusal) {
        if (options_.windowed) showMessage(settings_.title, refusal.what());
        throw;
    }
    if (options_.windowed) display();
    services_.reset(new Services{
        KeyValueStore(options_.home), Audio(options_.windowed, [this](std::string entry) { note(std::move(entry)); }),
        Assets(display_.get()), Typesetter(), LayoutReader(), Director(settings_.designSize(options_.size))});
    running = this;
}

Engine::~Engine() {
    running = nullptr;
}

Engine& Engine::current() {
    if (!running) fail("no engine is running");
    return *running;
}

void Engine::step() {
    services_->assets.step();
    services_->director.step();
}

void Engine::runWindow() {
    WindowLoop(*this).run();
}

Display& Engine::display() {
    if (!display_) display_ = std::make_unique<Display>(settings_.title, options_.size, !options_.windowed);
    return *display_;
}

Bitmap Engine::screenshot() {
    return display().render(screenSize(), options_.size, [](Canvas& canvas) { director().draw(canvas); });
}

std::int64_t Engine::clockSeconds() const {
    if (options_.windowed) return std::time(nullptr);
    // Seeds lie far apart, so that no run's clock reaches where another's began.
    constexpr std::uint64_t kSecondsPerSeed = 1'000'000'007;
    const auto elapsed = static_cast<double>(services_->director.scheduler().stepCount()) * kStep;
    return static_cast<std::int64_t>(options_.seed * kSecondsPerSeed + static_cast<std::uint64_t>(elapsed));
}

void Engine::note(std::string entry) {
    // Nobody takes the notes of a long unattended run; its oldest are let go.
    constexpr std::ptrdiff_t kMostNotes = 20'000;
    if (options_.windowed) return;
    if (std::ssize(notes_) >= kMostNotes) notes_.erase(notes_.begin(), notes_.begin() + kMostNotes / 2);
    notes_.push_back(std::move(entry));
}

std::vector<std::string> Engine::takeNotes() {
    return std::exchange(notes_, {});
}

Audio& audio() {
    return Engine::current().services().audio;
}

KeyValueStore& store() {
    return Engine::current().services().store;
}

Assets& assets() {
    return Engine::current().services().assets;
}

Typesetter& typesetter() {
    return Engine::current().services().typesetter;
}

LayoutReader& layouts() {
    return Engine::current().services().layouts;
}

void openUrl(const std::string& address) {
    Engine& engine = Engine::current();
    engine.note("open " + address);
    if (engine.options().windowed && SDL_OpenURL(address.c_str()) != 0)
        print("cannot open {}: {}", address, SDL_GetError());
}

void renderToFile(Node& node, Size size, const std::filesystem::path& file) {
    const PixelSize pixels{static_cast<int>(std::lround(size.width)), static_cast<int>(std::lround(size.height))};
    Engine::current().display().render(size, pixels, [&](Canvas& canvas) { node.visit(canvas, {}, 1); }).save(file);
}

}  // namespace engine
