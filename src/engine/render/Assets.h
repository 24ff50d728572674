#pragma once

#include <deque>
#include <functional>
#include <future>
#include <map>
#include <string>
#include <unordered_map>

#include <nlohmann/json_fwd.hpp>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

class Display;
struct BitmapFont;
struct FrameAnimation;
struct Skeleton;

/// The caches of everything that is drawn: sheets and their frames, single pictures, skeletons and frame animations.
/// Sheets and skeletons are named by their base name, as "castle/nest3". What is missing or malformed is a fault.
class Assets {
public:
    /// With a window, pictures that are loaded ahead are decoded on other threads and uploaded to it. Without one,
    /// such a load completes at the next step, so that equal games stay equal.
    explicit Assets(Display* window) : window_(window) {}

    /// Makes the frames of a sheet known by name, at once.
    void loadSheet(const std::string& base);
    /// As `loadSheet`, and no purge drops it.
    void pinSheet(const std::string& base);
    /// Makes a skeletal animation known by the last part of its base name. Its sheet must have been loaded.
    void loadSkeleton(const std::string& base);

    /// Load in the background and call back on a later step, in order of asking, unless `owner` has gone by then.
    void loadSheetAsync(const std::string& base, Node& owner, std::function<void()> done);
    void loadSkeletonAsync(const std::string& base, Node& owner, std::function<void()> done);
    /// Starts reading a skeleton's file on another thread, for a `loadSkeletonAsync` that will follow. What nobody
    /// loads after all is dropped by `dropUnused`.
    void readSkeletonAhead(const std::string& base);
    void loadPictureAsync(const std::string& file, Node& owner, std::function<void()> done);

    bool hasFrame(std::string_view name) const { return frames_.contains(name); }
    Frame frame(std::string_view name) const;
    /// A picture file as a frame: a ".jpg" has 1 pixel a point, a ".png" 2.
    Frame picture(const std::string& file);
    std::shared_ptr<const Skeleton> skeleton(const std::string& name) const;
    /// Read at its first use and kept for good.
    std::shared_ptr<const BitmapFont> font(const std::string& file);

    /// Null when no animation was stored under that name.
    std::shared_ptr<const FrameAnimation> animation(const std::string& name) const;
    void storeAnimation(const std::string& name, std::shared_ptr<const FrameAnimation> animation);

    void dropAnimations() { animations_.clear(); }
    /// Drops the skeletons, sheets and pictures that nothing holds.
    void dropUnused();

    /// Completes the loads that are due.
    void step();

private:
    struct Sheet;
    struct Load {
        std::shared_ptr<Texture> texture;
        std::future<Bitmap> pixels;
        std::shared_ptr<std::future<nlohmann::json>> data;  ///< A file being parsed on another thread.
        std::function<void()> finish;
        Handle<Node> owner;
        std::function<void()> done;
    };
    struct NameHash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    std::shared_ptr<Texture> texture(const std::string& file);
    void addSkeleton(const std::string& base, const nlohmann::json& json);
    void startDecoding();

    Display* window_;
    std::map<std::string, std::weak_ptr<Texture>> textures_;
    std::map<std::string, std::shared_ptr<Sheet>> sheets_;
    std::vector<std::shared_ptr<Sheet>> pinned_;
    std::unordered_map<std::string, std::weak_ptr<const SpriteFrame>, NameHash, std::equal_to<>> frames_;
    std::map<std::string, Frame> pictures_;
    std::unordered_map<std::string, std::shared_ptr<const Skeleton>> skeletons_;
    std::map<std::string, std::shared_ptr<std::future<nlohmann::json>>> readingAhead_;
    std::unordered_map<std::string, std::shared_ptr<const FrameAnimation>> animations_;
    std::map<std::string, std::shared_ptr<const BitmapFont>> fonts_;
    std::deque<Load> loads_;
};

/// The running engine's caches.
Assets& assets();

}  // namespace engine
