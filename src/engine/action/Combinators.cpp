/*
 * Builds the actions that run other actions, or a function, over and over or together. They pass
 * time along through the result of advance: nothing means still running, and a number is the time
 * left over, which the next action or round uses within the same step. Each one resets itself on
 * finishing, so that combinators can be nested and repeated. After each child's advance they look
 * at run.stopped, since the child may have ended the whole run.
 */
#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/base/Time.h"

namespace engine {
namespace {

class Sequence final : public ActionStep {
public:
    explicit Sequence(std::vector<Action> actions) : actions_(std::move(actions)) {}

    std::optional<double> advance(const Run& run, double dt) override {
        // Several actions can finish in one step: with 0.3 s to pass, a delay of 0.1 s leaves 0.2
        // s for the next. An empty sequence gives all of dt back.
        for (; current_ < actions_.size(); ++current_) {
            const auto left = actions_[current_]->advance(run, dt);
            if (!left || run.stopped) return std::nullopt;
            dt = *left;
        }
        current_ = 0;
        return dt;
    }

private:
    std::vector<Action> actions_;
    std::size_t current_ = 0;
};

// Keeps the unfinished actions in the first running_ places and moves finished ones behind them,
// so the order in which the actions advance can change.
class Spawn final : public ActionStep {
public:
    explicit Spawn(std::vector<Action> actions) : actions_(std::move(actions)), running_(actions_.size()) {}

    std::optional<double> advance(const Run& run, double dt) override {
        double leftOver = dt;
        for (std::size_t i = 0; i < running_;) {
            const auto left = actions_[i]->advance(run, dt);
            if (run.stopped) return std::nullopt;
            if (left) {
                // The action that needed the most of this step leaves the least, and that is what
                // the whole group leaves.
                leftOver = std::min(leftOver, *left);
                // The swap brings an action that has not yet advanced into place i, so i stays
                // where it is.
                std::swap(actions_[i], actions_[--running_]);
            } else {
                ++i;
            }
        }
        if (running_ > 0) return std::nullopt;
        running_ = actions_.size();
        return leftOver;
    }

private:
    std::vector<Action> actions_;  ///< Those that still run come first.
    std::size_t running_;
};

class Repeat final : public ActionStep {
public:
    Repeat(std::optional<int> times, Action action) : times_(times), action_(std::move(action)) {}

    std::optional<double> advance(const Run& run, double dt) override {
        // Without a count it goes on for ever. A count of 0 ends at once and gives back all of dt.
        while (!times_ || done_ < *times_) {
            const bool isNewRound = !isMidRound_;
            const auto left = action_->advance(run, dt);
            if (run.stopped) return std::nullopt;
            isMidRound_ = !left;
            if (!left) return std::nullopt;
            if (times_) {
                // Only a round begun in this call can show that rounds take no time. One from an
                // earlier step may end without using any of dt, and the next round should still
                // get that time.
                ++done_;
            } else if (isNewRound && *left == dt) {
                return std::nullopt;  // Rounds that take no time would never let the step end: one a step.
            }
            dt = *left;
        }
        done_ = 0;
        return dt;
    }

private:
    std::optional<int> times_;
    int done_ = 0;
    bool isMidRound_ = false;  ///< A round began in an earlier step and has not ended.
    Action action_;
};

class RepeatingCall final : public ActionStep {
public:
    RepeatingCall(double interval, std::function<void()> function)
        : interval_(interval), function_(std::move(function)) {}

    std::optional<double> advance(const Run&, double dt) override {
        elapsed_ += dt;
        // The slack lets a sum that rounding left just short of the interval count as reached.
        if (elapsed_ >= interval_ - kTimeSlack) {
            // Keeps at most one interval of surplus: with 0.1 s, a step of 0.35 s makes one call
            // and keeps 0.1 s, not 0.25 s. Set before the call, so nothing is left to do if the
            // function stops this action.
            elapsed_ = std::min(elapsed_ - interval_, interval_);  // Calls that found no step are not made up for.
            function_();
        }
        return std::nullopt;
    }

private:
    double interval_;
    double elapsed_ = 0;
    std::function<void()> function_;
};

}  // namespace

Action sequence(std::vector<Action> actions) {
    return std::make_unique<Sequence>(std::move(actions));
}

Action spawn(std::vector<Action> actions) {
    return std::make_unique<Spawn>(std::move(actions));
}

Action repeat(int times, Action action) {
    return std::make_unique<Repeat>(times, std::move(action));
}

Action repeatForever(Action action) {
    return std::make_unique<Repeat>(std::nullopt, std::move(action));
}

Action repeatingCall(double interval, std::function<void()> function) {
    return std::make_unique<RepeatingCall>(interval, std::move(function));
}

}  // namespace engine
