/*
 * Carries scenes through their replacement and keeps the one pointer by which nodes reach the
 * engine. A requested scene waits in `next_` and becomes `scene_` late in a step, while the old
 * one stays in `leaving_` for as long as a fade lasts. Removed nodes lie in the graveyard, which a
 * step empties last.
 */
#include "engine/scene/Director.h"

#include "engine/base/Time.h"
#include "engine/render/Canvas.h"

namespace engine {
namespace {

Director* current = nullptr;

}  // namespace

Director& director() {
    if (!current) fail("no engine is running");
    return *current;
}

Director::Director(Size screen) : screen_(screen) {
    if (current) fail("an engine is running already");
    current = this;
    timers_.enter();
}

Director::~Director() {
    // Scenes are dropped without their exit events: a game that quits has nothing left to tidy.
    for (auto* scene : {&next_, &leaving_, &scene_}) scene->reset();
    graveyard_.clear();
    // This member is destroyed after the body, when `current` is null and `director()` would fail,
    // so it leaves the scheduler here.
    if (timers_.schedulerSlot_ >= 0) scheduler_.forget(timers_);
    current = nullptr;
}

void Director::runScene(std::unique_ptr<Node> scene, double fadeSeconds) {
    // A scene that was still waiting is dropped without ever entering: the last request in a step
    // wins.
    retire(std::exchange(next_, std::move(scene)));
    nextFadeSeconds_ = fadeSeconds;
}

void Director::step() {
    scheduler_.step(kStep * timeScale_);
    if (leaving_) {
        // Counts unscaled time, so a time scale of 0 does not freeze a fade.
        fadeElapsed_ += kStep;
        if (next_ || fadeElapsed_ >= fadeSeconds_ - kTimeSlack) finishChange();
    }
    if (next_) startChange();
    graveyard_.clear();
}

void Director::startChange() {
    touches_.cancel();
    leaving_ = std::exchange(scene_, std::move(next_));
    fadeSeconds_ = leaving_ ? nextFadeSeconds_ : 0;
    fadeElapsed_ = 0;
    if (fadeSeconds_ > 0) return scene_->enter();
    // Without a fade the old scene exits before the new one enters; with one, the new scene enters
    // first.
    retire(std::move(leaving_));
    scene_->enter();
    scene_->finishTransition();
}

void Director::finishChange() {
    retire(std::move(leaving_));
    scene_->finishTransition();
}

void Director::retire(std::unique_ptr<Node> scene) {
    if (!scene) return;
    scene->exit();
    scene->destroy();
    bury(std::move(scene));
}

void Director::draw(Canvas& canvas) {
    const double progress = leaving_ ? fadeElapsed_ / fadeSeconds_ : 1;
    if (Node* shown = progress < 0.5 ? leaving_.get() : scene_.get()) shown->visit(canvas, {}, 1);
    // Black peaks as the scenes swap: progress 0.25 gives 0.5, 0.5 gives 1, and 1 gives 0.
    if (leaving_) canvas.fill({}, {0, 0, screen_.width, screen_.height}, {kBlack, 1 - std::abs(2 * progress - 1)});
}

void Director::touch(TouchPhase phase, Vec2 point) {
    if (!scene_ || isChangingScene()) return touches_.cancel();
    switch (phase) {
        case TouchPhase::began: return touches_.began(*scene_, point);
        case TouchPhase::moved: return touches_.moved(point);
        case TouchPhase::ended: return touches_.ended(point);
        case TouchPhase::cancelled: return touches_.cancel();
    }
}

void Director::callRepeatedly(int runs, double interval, std::function<void()> function) {
    // The function needs a handle that exists only once `startTimer` returns, so both share an int
    // that is filled in before the first call.
    const auto handle = std::make_shared<int>();
    *handle = startTimer(interval, [this, runs, handle, function = std::move(function)]() mutable {
        function();
        if (--runs <= 0) stopTimer(*handle);
    });
}

int Director::startTimer(double interval, std::function<void()> function) {
    timers_.every(interval, std::move(function), ++lastTimer_);
    return lastTimer_;
}

}  // namespace engine
