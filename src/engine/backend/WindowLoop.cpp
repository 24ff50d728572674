/*
 * Each pass drains the window's events, asks the pacer how many logic steps are due, and presents
 * one picture while the next is recorded into the same object, so the screen lags the logic by one
 * recording. Mouse events reach the director as touches. Window events set the background flag,
 * which halts the steps and tells the engine's listeners.
 */
#include "engine/backend/WindowLoop.h"

#include <SDL.h>

#include <chrono>

#include "engine/backend/Display.h"
#include "engine/backend/StepPacer.h"
#include "engine/scene/Director.h"

namespace engine {

void WindowLoop::run() {
    using Clock = std::chrono::steady_clock;
    StepPacer pacer;
    Display& display = engine_.display();
    const auto paint = [](Canvas& canvas) { director().draw(canvas); };
    engine_.step();
    Picture picture;
    display.record(screenSize(), paint, picture);
    for (Clock::time_point last = Clock::now(); !engine_.isQuitting();) {
        for (SDL_Event event; SDL_PollEvent(&event);) handle(event);

        const Clock::time_point now = Clock::now();
        // Asked in the background too, where the steps are dropped, so that time spent minimised
        // is not owed on return.
        const int steps = pacer.stepsFor(std::chrono::duration<double>(now - std::exchange(last, now)).count());
        // A minimised game stands still, as an app in the background does.
        if (steps == 0 || inBackground_) {
            SDL_Delay(inBackground_ ? 50 : 1);
            continue;
        }
        // A frame shows what the steps before it left. The next steps, and the picture of what they leave, are made
        // while the renderer rasterises it.
        if (!display.fits(picture)) display.record(screenSize(), paint, picture);  // The window was resized.
        // Recording follows the last step: with 3 due, the states after the first two are never
        // shown.
        display.present(picture, [&] {
            for (int i = 0; i < steps; ++i) engine_.step();
            display.record(screenSize(), paint, picture);
        });
    }
    if (engine_.onClose) engine_.onClose();
    // Closing counts as going to the background. If the game is there already, the listener is not
    // called again.
    setInBackground(true);
}

void WindowLoop::handle(const SDL_Event& event) {
    // Aims at the middle of the pixel: a click at (10, 20) becomes (10.5, 20.5) before it is
    // mapped to the screen.
    const auto touch = [this](TouchPhase phase, int x, int y) {
        director().touch(phase, engine_.display().toScreen(screenSize(), {x + 0.5, y + 0.5}));
    };
    switch (event.type) {
        case SDL_QUIT: engine_.quit(); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            fingerDown_ = event.type == SDL_MOUSEBUTTONDOWN;
            touch(fingerDown_ ? TouchPhase::began : TouchPhase::ended, event.button.x, event.button.y);
            break;
        case SDL_MOUSEMOTION:
            if (fingerDown_) touch(TouchPhase::moved, event.motion.x, event.motion.y);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) setInBackground(true);
            if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED ||
                event.window.event == SDL_WINDOWEVENT_SHOWN)
                setInBackground(false);
            break;
        default: break;
    }
}

void WindowLoop::setInBackground(bool inBackground) {
    if (std::exchange(inBackground_, inBackground) == inBackground) return;
    // Sent on a change in either direction, before the listener runs.
    director().touch(TouchPhase::cancelled, {});
    if (const auto& listener = inBackground ? engine_.onBackground : engine_.onForeground) listener();
}

}  // namespace engine
