/*
 * Turns lists of frame numbers into cached animations and gives each caller a new action over the
 * shared animation. `createAnimByConf` translates a soldier's key into such a list and hands it to
 * `createAnim`, which tries the cache, then frames already loaded, then a sheet load.
 */
#include "runtime/effects/FrameAnimations.h"

#include "engine/anim/FrameAnimation.h"
#include "engine/render/Assets.h"
#include "runtime/tables/EffectRows.h"
#include "runtime/tables/Text.h"
#include "runtime/tables/UnitRows.h"

namespace game {
namespace {

std::string frameName(const FrameList& list, const std::string& number) {
    return list.prefix + "_" + number + ".png";
}

Action build(const FrameList& list) {
    auto animation = std::make_shared<FrameAnimation>();
    animation->fps = list.fps;
    for (const std::string& number : list.frames) animation->frames.push_back(assets().frame(frameName(list, number)));
    assets().storeAnimation(list.name, animation);
    return animate(std::move(animation));
}

}  // namespace

void createAnim(Node& owner, const FrameList& list, AnimCallback callback) {
    if (auto cached = assets().animation(list.name)) return callback(animate(std::move(cached)));
    if (list.frames.empty()) fail("the animation \"{}\" has no frames", list.name);
    // The first frame stands for the whole sheet: if it is there, the others are taken to be
    // loaded too.
    if (assets().hasFrame(frameName(list, list.frames.front()))) return callback(build(list));
    // The list is copied into the closure, because the caller's may be gone when the load ends.
    assets().loadSheetAsync(list.sheet, owner, [list, callback = std::move(callback)] { callback(build(list)); });
}

void createAnimByConf(Node& owner, std::string_view key, AnimCallback callback, std::optional<int> section) {
    std::string name(key);
    // The section is part of the cache name, so "101_walk" with section 2 is kept as "101_walk2".
    if (section) name += std::to_string(*section);
    if (auto cached = assets().animation(name)) return callback(animate(std::move(cached)));

    const AnimRow& row = animRow(key);
    // Section 1 and no section both give index 0. Section 0 gives -1, which wraps to a huge
    // unsigned value and is caught by the bound check.
    const auto index = static_cast<std::size_t>(section.value_or(1) - 1);
    if (index >= row.seq.size()) return callback(nullptr);
    const std::string id = Split(key, "_").front();
    const FrameList list{
        .name = std::move(name),
        .sheet = "army/army_" + id,
        .prefix = soldierRow(std::stoi(id)).name,
        .frames = row.seq[index],
        .fps = row.fps,
    };
    createAnim(owner, list, std::move(callback));
}

}  // namespace game
