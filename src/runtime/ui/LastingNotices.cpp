/*
 * Queues notices about the save and shows them one by one once the scene has settled. A push
 * starts a timer if none runs; the timer polls the queue and stops itself when it has shown the
 * last entry. Queue, timer, time of the last notice and the state of saving share one static
 * record. Saving queues a notice only when its outcome differs from the one before.
 */
#include "runtime/ui/LastingNotices.h"

#include <algorithm>
#include <deque>
#include <optional>

#include "engine/Engine.h"
#include "engine/base/Time.h"
#include "engine/scene/Director.h"
#include "engine/storage/KeyValueStore.h"
#include "runtime/app/SceneSwitch.h"
#include "runtime/state/SaveRecord.h"
#include "runtime/ui/Dialogs.h"

namespace game {
namespace {

/// How often a waiting notice looks for a settled scene, and how far apart two notices float.
constexpr double kPoll = 0.1;
constexpr double kGap = 1;

struct Notice {
    std::string text;
    bool isWarning = false;
};

struct Waiting {
    std::deque<Notice> texts;
    // 0 stands for no timer running, which is how a push knows that it must start one.
    int timer = 0;
    // May lie in the future, when `keepClearOf` has reserved time for another notice.
    std::optional<double> lastShown;  ///< In seconds of play.
    bool isFailing = false;           ///< Of the current run of saves.
};

Waiting& waiting() {
    static Waiting state;
    return state;
}

bool isSettled() {
    const Node* scene = director().runningScene();
    return scene && !director().isChangingScene() && !dynamic_cast<const transitionScene*>(scene);
}

double now() {
    return static_cast<double>(director().scheduler().stepCount()) * kStep;
}

void poll() {
    Waiting& state = waiting();
    // After `keepClearOf(2)` at second 10, `lastShown` is 12; the difference stays below the gap
    // until second 13, and only then may a queued notice show.
    if ((state.lastShown && now() - *state.lastShown < kGap) || !isSettled()) return;
    Notice& next = state.texts.front();
    pushErrorInfoTip({.par = *director().runningScene(), .text = std::move(next.text), .NonSFX = !next.isWarning});
    // Popped only now, since `next` refers to the front entry until the notice has been made.
    state.texts.pop_front();
    state.lastShown = now();
    if (state.texts.empty()) {
        director().stopTimer(state.timer);
        state.timer = 0;
    }
}

}  // namespace

void pushLastingNotice(std::string text, bool isWarning) {
    Waiting& state = waiting();
    state.texts.push_back({std::move(text), isWarning});
    if (state.timer == 0) state.timer = director().startTimer(kPoll, poll);
}

bool saveAndTell(bool isTold) {
    const bool isSaved = SaveData(store());
    Waiting& state = waiting();
    // Success after success and failure after failure both end here; only a change goes on.
    if (isSaved == !state.isFailing) return isSaved;
    // Noted even when the caller tells of the failure itself, so that the later recovery is still
    // announced.
    state.isFailing = !isSaved;
    if (isSaved)
        pushLastingNotice(getLanguageText("save_works_again"), /*isWarning=*/false);
    else if (!isTold)
        pushLastingNotice(getLanguageText("save_failed"), /*isWarning=*/true);
    return isSaved;
}

void keepClearOf(double seconds) {
    Waiting& state = waiting();
    // The later time wins, so a short reservation can't cut a longer one.
    state.lastShown = std::max(state.lastShown.value_or(0), now() + seconds);
}

void forgetLastingNotices() {
    waiting() = {};
}

void tellOfRecovery() {
    switch (store().recovery()) {
        case KeyValueStore::Recovery::none: return;
        case KeyValueStore::Recovery::previousCopy:
            return pushLastingNotice(getLanguageText("save_damaged_older"), /*isWarning=*/true);
        case KeyValueStore::Recovery::freshStart:
            return pushLastingNotice(getLanguageText("save_damaged_fresh"), /*isWarning=*/true);
    }
}

}  // namespace game
