/*
 * Loads and caches what is drawn, either at once or through a queue that `step` works off from the
 * front. The caches own their entries, except `frames_` and `textures_`, which hold weak pointers:
 * `frames_` points into the sheets that `sheets_` owns, and a texture lives as long as something
 * holds it. Background loads only parse or decode on other threads; the caches are filled on the
 * thread that calls `step`. `dropUnused` prunes skeletons, sheets and pictures by use count, then
 * brings the weak caches in line.
 */
#include "engine/render/Assets.h"

#include <nlohmann/json.hpp>

#include "engine/anim/Skeleton.h"
#include "engine/backend/Display.h"
#include "engine/storage/Resources.h"
#include "engine/text/BitmapLabel.h"

namespace engine {
namespace {

/// Decoded sheets are large; this many wait in memory at most.
constexpr std::size_t kDecodesAhead = 4;

// The sheet measures pixels from the top left, while a frame's box has its origin at the bottom
// left and is measured in points. With a box 100 pixels high, a `top` of 10, a height of 60 and a
// scale of 2, the trimmed part starts (100 - 10 - 60) / 2 = 15 points above the bottom.
SpriteFrame readFrame(const nlohmann::json& entry, const std::shared_ptr<Texture>& texture, double scale) {
    const auto [x, y, width, height] = entry.at("rect").get<std::array<double, 4>>();
    const auto [left, top] = entry.value("offset", std::array{0.0, 0.0});
    // An entry without a size was not trimmed: its box is the rectangle itself.
    const auto [boxWidth, boxHeight] = entry.value("size", std::array{width, height});
    const auto slice = entry.value("slice", std::array<double, 4>{});
    const PixelSize sheet = texture->size();
    const Rect trimmed{left / scale, (boxHeight - top - height) / scale, width / scale, height / scale};
    std::vector<Vec2> outline;
    for (const auto& [fromLeft, fromTop] : entry.value("outline", std::vector<std::array<double, 2>>{}))
        outline.push_back({trimmed.x + fromLeft / scale, trimmed.top() - fromTop / scale});
    return {texture,
            {x / sheet.width, y / sheet.height, width / sheet.width, height / sheet.height},
            trimmed,
            {boxWidth / scale, boxHeight / scale},
            {slice[0], slice[1], slice[2], slice[3]},
            std::move(outline)};
}

// A count of 1 is the cache's own reference, so nobody else holds the entry.
template <class Cache>
void dropUnheld(Cache& cache) {
    std::erase_if(cache, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace

// Frames are handed out as pointers into this map, whose elements keep their addresses as it
// grows.
struct Assets::Sheet {
    std::map<std::string, SpriteFrame> frames;
};

std::shared_ptr<Texture> Assets::texture(const std::string& file) {
    std::shared_ptr<Texture> texture = textures_[file].lock();
    // The local pointer keeps the new texture alive; the cache's weak one alone would let it go at
    // once.
    if (!texture) textures_[file] = texture = std::make_shared<Texture>(resourcePath(file));
    return texture;
}

void Assets::loadSheet(const std::string& base) {
    if (sheets_.contains(base)) return;
    const nlohmann::json json = readJsonResource(base + ".json");
    const auto picture = texture(base + ".png");
    const auto sheet = std::make_shared<Sheet>();
    try {
        const double scale = json.at("scale");
        for (const auto& [name, entry] : json.at("frames").items())
            sheet->frames[name] = readFrame(entry, picture, scale);
    } catch (const nlohmann::json::exception& error) {
        fail("malformed sheet \"{}.json\": {}", base, error.what());
    }
    // Each name shares the sheet's use count while pointing at one frame, so holding a single
    // frame keeps the whole sheet. The names are entered only after the entire file has been read.
    for (const auto& [name, frame] : sheet->frames) frames_[name] = Frame(sheet, &frame);
    sheets_[base] = sheet;
}

void Assets::pinSheet(const std::string& base) {
    loadSheet(base);
    // This second reference keeps the use count above 1, which is what spares the sheet in
    // `dropUnused`.
    pinned_.push_back(sheets_[base]);
}

void Assets::loadSkeleton(const std::string& base) {
    if (!skeletons_.contains(Skeleton::nameOf(base))) addSkeleton(base, readJsonResource(base + ".skel.json"));
}

void Assets::addSkeleton(const std::string& base, const nlohmann::json& json) {
    skeletons_[Skeleton::nameOf(base)] = std::make_shared<Skeleton>(Skeleton::read(base, json));
}

void Assets::loadSheetAsync(const std::string& base, Node& owner, std::function<void()> done) {
    // The load holds the texture until it completes, so that `loadSheet` finds the same one,
    // already uploaded, through the weak cache.
    loads_.push_back({texture(base + ".png"), {}, {}, [this, base] { loadSheet(base); }, owner, std::move(done)});
}

void Assets::readSkeletonAhead(const std::string& base) {
    // Only building the skeleton needs this thread, as it looks up frames; a large file takes longer to parse.
    if (!skeletons_.contains(Skeleton::nameOf(base)) && !readingAhead_.contains(base))
        readingAhead_[base] = std::make_shared<std::future<nlohmann::json>>(
            std::async(std::launch::async, readJsonFile, resourcePath(base + ".skel.json")));
}

// Takes over a read that is already under way, or starts one. `data` stays null when the skeleton
// is known already. It is shared because `step` polls it and `finish` reads it, and a
// `std::function` needs a copyable callable, which a future is not.
void Assets::loadSkeletonAsync(const std::string& base, Node& owner, std::function<void()> done) {
    readSkeletonAhead(base);
    std::shared_ptr<std::future<nlohmann::json>> data;
    if (const auto reading = readingAhead_.find(base); reading != readingAhead_.end()) {
        data = reading->second;
        readingAhead_.erase(reading);
    }
    const auto finish = [this, base, data] {
        // Checked again on completion: an earlier load may have added the skeleton meanwhile, or a
        // purge may have dropped it, in which case null `data` leads to a direct load.
        if (!skeletons_.contains(Skeleton::nameOf(base))) data ? addSkeleton(base, data->get()) : loadSkeleton(base);
    };
    loads_.push_back({nullptr, {}, data, finish, owner, std::move(done)});
}

void Assets::loadPictureAsync(const std::string& file, Node& owner, std::function<void()> done) {
    loads_.push_back({texture(file), {}, {}, [this, file] { picture(file); }, owner, std::move(done)});
}

// Looks at the first loads of the queue only, and those without a picture take up places too: with
// a skeleton in front of four sheets, three sheets are decoded.
void Assets::startDecoding() {
    for (std::size_t i = 0; i < std::min(loads_.size(), kDecodesAhead); ++i)
        if (Load& load = loads_[i]; load.texture && !load.texture->isUploaded() && !load.pixels.valid())
            load.pixels = std::async(std::launch::async, Bitmap::load, load.texture->file());
}

void Assets::step() {
    bool uploaded = false;  // One upload a step keeps the steps short.
    // Counts only the loads queued when the step began, so one that a callback adds waits for a
    // later step.
    for (std::size_t due = loads_.size(); due > 0 && !uploaded; --due) {
        if (window_) startDecoding();
        // Only the front is examined, and a load that is not ready ends the step, which keeps
        // completions in order of asking.
        Load& next = loads_.front();
        // Without a window a load completes at the next step, however long it takes; with one, when it is ready.
        if (window_ && next.data && next.data->wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        if (next.pixels.valid()) {
            if (next.pixels.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
            // An earlier load of the same picture may have uploaded it while this one was being
            // decoded.
            if (next.owner && !next.texture->isUploaded()) {
                next.texture->provide(next.pixels.get());
                window_->upload(*next.texture);
                uploaded = true;
            }
        }
        // Taken off the queue before the callbacks run, as they may queue further loads.
        const Load load = std::move(loads_.front());
        loads_.pop_front();
        if (!load.owner) continue;
        // Comes before `done`, which can then look up what was loaded.
        load.finish();
        if (load.done) load.done();
    }
}

Frame Assets::frame(std::string_view name) const {
    const auto found = frames_.find(name);
    if (found == frames_.end()) fail("no loaded sheet has the frame \"{}\"", name);
    // The lock succeeds because `sheets_` keeps every sheet named here, and `dropUnused` rebuilds
    // the names whenever it drops sheets.
    return found->second.lock();
}

Frame Assets::picture(const std::string& file) {
    if (const auto found = pictures_.find(file); found != pictures_.end()) return found->second;
    const double pixelsPerPoint = file.ends_with(".jpg") ? 1 : 2;
    return pictures_[file] = std::make_shared<SpriteFrame>(SpriteFrame::whole(texture(file), pixelsPerPoint));
}

std::shared_ptr<const Skeleton> Assets::skeleton(const std::string& name) const {
    const auto found = skeletons_.find(name);
    if (found == skeletons_.end()) fail("the skeletal animation \"{}\" is not loaded", name);
    return found->second;
}

std::shared_ptr<const BitmapFont> Assets::font(const std::string& file) {
    if (const auto found = fonts_.find(file); found != fonts_.end()) return found->second;
    const auto font = std::make_shared<BitmapFont>(BitmapFont::read(file));
    if (window_ && !font->glyphs.empty()) window_->upload(*font->glyphs.begin()->second.frame.texture);
    return fonts_[file] = font;
}

std::shared_ptr<const FrameAnimation> Assets::animation(const std::string& name) const {
    const auto found = animations_.find(name);
    return found == animations_.end() ? nullptr : found->second;
}

void Assets::storeAnimation(const std::string& name, std::shared_ptr<const FrameAnimation> animation) {
    animations_[name] = std::move(animation);
}

void Assets::dropUnused() {
    // Dropping the last reference to a running `std::async` read waits for it to end. Queued loads
    // are unaffected, as they took their reads out of this map.
    readingAhead_.clear();  // Whoever asked for these is gone.
    // Skeletons go before sheets, so that frames held only by a dropped skeleton no longer count
    // as a use of their sheet.
    dropUnheld(skeletons_);
    dropUnheld(sheets_);
    dropUnheld(pictures_);
    // Textures come last, once the sheets and pictures that held them are gone.
    std::erase_if(textures_, [](const auto& entry) { return entry.second.expired(); });
    frames_.clear();
    for (const auto& [base, sheet] : sheets_)
        for (const auto& [name, frame] : sheet->frames) frames_[name] = Frame(sheet, &frame);
}

}  // namespace engine
