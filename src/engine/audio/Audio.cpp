#include "engine/audio/Audio.h"

#include <SDL.h>
#include <dlfcn.h>

#include "engine/audio/Mixer.h"
#include "engine/audio/Worker.h"
#include "engine/base/Fault.h"
#include "engine/storage/Resources.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

void ignoreAlsaComplaint(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                         const char* /*format*/, ...) {}

/// On a machine without a sound card ALSA prints a dozen lines of its own before SDL gives up on it, and they would
/// bury the one line that says the game plays silently, or the fault that ends it. SDL loads the same library later,
/// and finds it quiet.
void quietenAlsa() {
    using Handler = decltype(&ignoreAlsaComplaint);
    void* library = dlopen("libasound.so.2", RTLD_LAZY | RTLD_GLOBAL);
    if (!library) return;
    if (auto* setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(library, "snd_lib_error_set_handler")))
        setHandler(&ignoreAlsaComplaint);
}

}  // namespace

/// The sound card, the mixer that feeds it and the threads that decode for the mixer. Music has a thread of its own,
/// so that a button's click never queues behind a minute of it.
class Audio::Device {
public:
    /// Empty when there is no sound card.
    static std::unique_ptr<Device> open() {
        quietenAlsa();
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
        auto device = std::make_unique<Device>();
        const SDL_AudioSpec format{.freq = kSampleRate,
                                   .format = AUDIO_F32SYS,
                                   .channels = kChannels,
                                   .samples = kFramesPerBuffer,
                                   .callback = &Device::fill,
                                   .userdata = device.get()};
        device->id_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
        if (device->id_ == 0) return nullptr;
        SDL_PauseAudioDevice(device->id_, 0);
        return device;
    }

    ~Device() {
        if (id_ != 0) SDL_CloseAudioDevice(id_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void preloadEffect(const fs::path& file) {
        effectWorker_.post([this, file] { effect(file); });
    }

    void playEffect(const fs::path& file) {
        effectWorker_.post([this, file] { mixer_.playEffect(effect(file)); });
    }

    void playMusic(const fs::path& file) {
        musicWorker_.post([this, file] { mixer_.playMusic(std::make_shared<const Clip>(Clip::decode(file))); });
    }

    /// Takes its turn, so that it also stops a piece that is still being decoded.
    void stopMusic() {
        musicWorker_.post([this] { mixer_.stopMusic(); });
    }

    void setMusicVolume(float volume) { mixer_.setMusicVolume(volume); }

private:
    static constexpr Uint16 kFramesPerBuffer = 1024;

    static void fill(void* device, Uint8* buffer, int bytes) {
        static_cast<Device*>(device)->mixer_.mix({reinterpret_cast<float*>(buffer), bytes / sizeof(float)});
    }

    const std::shared_ptr<const Clip>& effect(const fs::path& file) {
        std::shared_ptr<const Clip>& clip = effects_[file];
        if (!clip) clip = std::make_shared<const Clip>(Clip::decode(file));
        return clip;
    }

    SDL_AudioDeviceID id_ = 0;
    Mixer mixer_;
    std::map<fs::path, std::shared_ptr<const Clip>> effects_;  ///< Touched by the effect worker alone.
    Worker effectWorker_;
    Worker musicWorker_;
};

Audio::Audio(bool withDevice, Observer observer) : observer_(std::move(observer)) {
    if (!withDevice) return;
    device_ = Device::open();
    if (!device_) print("playing without sound: {}", SDL_GetError());
}

Audio::~Audio() = default;

void Audio::preloadEffect(std::string_view file) {
    const fs::path& path = locate(file);
    if (device_) device_->preloadEffect(path);
}

void Audio::playEffect(std::string_view file) {
    const fs::path& path = locate(file);
    if (observer_) observer_(fmt::format("sound {}", file));
    if (device_) device_->playEffect(path);
}

void Audio::playMusic(std::string_view file) {
    const fs::path& path = locate(file);
    if (observer_) observer_(fmt::format("music {}", file));
    if (device_ && music_ != file) device_->playMusic(path);
    music_ = file;
}

void Audio::stopMusic() {
    if (observer_) observer_("music off");
    if (device_) device_->stopMusic();
    music_.clear();
}

void Audio::setMusicVolume(double volume) {
    if (device_) device_->setMusicVolume(static_cast<float>(volume));
}

const fs::path& Audio::locate(std::string_view file) {
    auto known = paths_.find(file);
    if (known == paths_.end()) known = paths_.emplace(file, resourcePath(file)).first;
    return known->second;
}

}  // namespace engine
