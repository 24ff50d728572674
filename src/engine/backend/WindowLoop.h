#pragma once

#include "engine/Engine.h"

union SDL_Event;

namespace engine {

/// The frame loop of a game in a window: events in, with the mouse as the finger; logic steps; a picture out.
class WindowLoop {
public:
    explicit WindowLoop(Engine& engine) : engine_(engine) {}

    void run();

private:
    void handle(const SDL_Event& event);
    void setInBackground(bool inBackground);

    Engine& engine_;
    bool fingerDown_ = false;
    bool inBackground_ = false;
};

}  // namespace engine
