#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/TouchDispatcher.h"

namespace engine {

enum class TouchPhase { began, moved, ended, cancelled };

/// Runs one scene at a time: its steps, its touches, its drawing and its replacement. A scene is any node without a
/// parent. The fade between two scenes is the director's own and no action, so that stopping every action spares it.
class Director {
public:
    explicit Director(Size screen);
    ~Director();

    /// The visible design size.
    Size screenSize() const { return screen_; }

    /// Puts `scene` in place of the running one at the end of this step. With a fade, the new scene enters at its
    /// start; at its end the old one exits and then the new one's transition finishes. No touch gets through a fade.
    void runScene(std::unique_ptr<Node> scene, double fadeSeconds = 0);
    /// During a fade, the scene that is coming in. Null before the first.
    Node* runningScene() const { return scene_.get(); }
    bool isChangingScene() const { return next_ || leaving_; }

    void step();
    void draw(Canvas& canvas);
    void touch(TouchPhase phase, Vec2 point);

    double timeScale() const { return timeScale_; }
    void setTimeScale(double scale) { timeScale_ = scale; }

    /// A repeating timer that belongs to no node and outlives scenes. Gives its handle.
    int startTimer(double interval, std::function<void()> function);
    /// Such a timer that ends by itself after that many runs.
    void callRepeatedly(int runs, double interval, std::function<void()> function);
    void stopTimer(int handle) { timers_.stop(handle); }
    /// Stops every action of every node; timers by handle go on.
    void stopAllActions() { scheduler_.stopAllActions(timers_); }

    Scheduler& scheduler() { return scheduler_; }
    TouchDispatcher& touches() { return touches_; }
    /// Keeps a removed node's memory until the end of the step.
    void bury(std::unique_ptr<Node> node) { graveyard_.push_back(std::move(node)); }

private:
    void startChange();
    void finishChange();
    void retire(std::unique_ptr<Node> scene);

    Size screen_;
    double timeScale_ = 1;
    Scheduler scheduler_;
    TouchDispatcher touches_;
    Node timers_;
    int lastTimer_ = 0;

    std::unique_ptr<Node> scene_;
    std::unique_ptr<Node> next_;
    std::unique_ptr<Node> leaving_;
    double nextFadeSeconds_ = 0;
    double fadeSeconds_ = 0;
    double fadeElapsed_ = 0;
    std::vector<std::unique_ptr<Node>> graveyard_;
};

/// The running engine's director.
Director& director();

inline Size screenSize() {
    return director().screenSize();
}

inline Vec2 screenCenter() {
    return screenSize().center();
}

}  // namespace engine
