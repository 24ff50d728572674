/*
 * Steps a clock through one movement of a shared skeleton and turns its time into bone transforms
 * on demand. Playing picks the movement and rewinds; each update advances the clock and calls the
 * listeners; posing, drawing and the bone queries read the clock without changing it. A running
 * count of plays tells an update that a listener has started something else.
 */
#include "engine/anim/Armature.h"

#include "engine/base/Time.h"
#include "engine/render/Assets.h"
#include "engine/render/Canvas.h"

namespace engine {

Armature::Armature(const std::string& name) : skeleton_(assets().skeleton(name)) {}

void Armature::play(std::string_view movement) {
    // The lookup comes first, so an unknown name fails before the current play is disturbed. The
    // pointer stays good because skeleton_ keeps the data alive.
    movement_ = &skeleton_->movement(movement);
    time_ = 0;
    nextEvent_ = 0;
    playing_ = true;
    // A restart of the same movement counts too, so an update that is still inside a listener
    // knows to stop.
    ++plays_;
    startUpdates();
}

const std::string& Armature::movement() const {
    if (!movement_) fail("the skeletal animation \"{}\" has played nothing yet", skeleton_->name);
    return movement_->name;
}

void Armature::update(double dt) {
    if (!playing_) return;
    const Skeleton::Movement& movement = *movement_;
    // Calls a copy of the listener, which may replace itself, and gives whether this play goes on.
    const auto report = [this, play = plays_](auto listener, const std::string& name) {
        if (listener) listener(name);
        return play == plays_ && !isRemoved();
    };

    time_ += dt;
    // Each turn handles one pass of the movement. With a loop of length 1 and time_ at 2.5, two
    // turns report every remaining event and wrap to 1.5 and 0.5, and the third reports events up
    // to 0.5 and returns.
    while (true) {
        while (nextEvent_ < movement.events.size() && movement.events[nextEvent_].time <= time_ + kTimeSlack)
            if (!report(onFrameEvent, movement.events[nextEvent_++].name)) return;
        if (time_ < movement.duration - kTimeSlack) return;
        if (!movement.loop) break;
        time_ -= movement.duration;
        nextEvent_ = 0;
        if (!report(onLoopComplete, movement.name)) return;
    }
    time_ = movement.duration;
    // Cleared before the listener runs, so that a movement started from onComplete keeps playing.
    playing_ = false;
    report(onComplete, movement.name);
}

std::vector<Armature::Posed> Armature::pose() const {
    std::vector<Posed> posed;
    if (!movement_) return posed;
    posed.reserve(movement_->tracks.size());
    for (const Skeleton::Track& track : movement_->tracks) {
        const Skeleton::Bone& bone = skeleton_->bones[track.bone];
        const Skeleton::Pose pose = track.poseAt(time_);
        Posed own{Transform::place(bone.position + pose.offset, bone.angle + pose.angle, pose.scale), pose.opacity,
                  pose.display};
        if (track.parentTrack >= 0) {
            // The parent's entry already includes its own ancestors, so one step is enough.
            // Opacities multiply: 0.5 under 0.5 gives 0.25.
            own.transform = posed[track.parentTrack].transform * own.transform;
            own.opacity *= posed[track.parentTrack].opacity;
        }
        posed.push_back(own);
    }
    return posed;
}

Transform Armature::boneTransform(std::string_view bone) const {
    const std::string& playing = movement();
    const auto track = std::ranges::find(movement_->tracks, skeleton_->boneIndex(bone), &Skeleton::Track::bone);
    if (track == movement_->tracks.end())
        fail("the bone \"{}\" takes no part in the movement \"{}\" of \"{}\"", bone, playing, skeleton_->name);
    return pose()[track - movement_->tracks.begin()].transform;
}

double Armature::boneAngle(std::string_view bone) const {
    const Vec2 axis = boneTransform(bone).xAxis;
    // Negating y makes the angle clockwise: an axis of (0, -1) gives 90.
    return toDegrees(std::atan2(-axis.y, axis.x));
}

void Armature::setSkin(std::string_view bone, Frame frame) {
    skins_[skeleton_->boneIndex(bone)] = std::move(frame);
}

void Armature::draw(Canvas& canvas, const Transform& toScreen, double opacity) {
    if (!movement_) return;
    const std::vector<Posed> posed = pose();
    for (const int track : movement_->drawOrder) {
        const int index = movement_->tracks[track].bone;
        const Skeleton::Bone& bone = skeleton_->bones[index];
        const auto& [transform, boneOpacity, shown] = posed[track];
        if (boneOpacity <= 0 || shown < 0 || shown >= std::ssize(bone.displays)) continue;

        const Skeleton::Display& display = bone.displays[shown];
        // Skins are kept by bone, not by track, so they outlast a change of movement. Any display
        // but the first ignores them.
        const auto skin = shown == 0 ? skins_.find(index) : skins_.end();
        const SpriteFrame& frame = skin != skins_.end() ? *skin->second : *display.frame;
        canvas.keepSmooth(toScreen, frame);
        // Uses the size of the frame really drawn: a 40 by 20 skin anchored at (0.5, 0.5) starts
        // at (-20, -10).
        const Vec2 corner{-display.anchor.x * frame.size.width, -display.anchor.y * frame.size.height};
        canvas.drawFrame((toScreen * transform).shifted(corner), frame,
                         {color(), opacity * boneOpacity, bone.additive});
    }
}

}  // namespace engine
