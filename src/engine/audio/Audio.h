#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// Plays effects and looping music by their resource names. No call waits for a decoder, and each name is looked up
/// once, so a preloaded effect never touches the disk again. Without a device it decodes nothing and is silent, but a
/// missing file is a fault all the same.
class Audio {
public:
    /// Told "sound <file>", "music <file>" and "music off".
    using Observer = std::function<void(std::string)>;

    /// Carries on in silence when the machine has no device to give.
    explicit Audio(bool withDevice, Observer observer = {});
    ~Audio();

    void preloadEffect(std::string_view file);
    void playEffect(std::string_view file);

    /// Loops the piece. Asking for the one that is playing lets it go on.
    void playMusic(std::string_view file);
    void stopMusic();
    /// From 0 to 1.
    void setMusicVolume(double volume);

private:
    class Device;

    const std::filesystem::path& locate(std::string_view file);

    Observer observer_;
    std::map<std::string, std::filesystem::path, std::less<>> paths_;
    std::string music_;
    std::unique_ptr<Device> device_;
};

}  // namespace engine
