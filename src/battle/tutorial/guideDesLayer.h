#pragma once

#include "engine/ui/Widget.h"
#include "runtime/ui/layerWithEvent.h"

namespace game {

/// The three pages of story that open a new game. A tap anywhere turns the page, and the last starts the tutorial.
class guideDesLayer : public layerWithEvent {
public:
    guideDesLayer();

private:
    void turnPage();
    void updateGuideShow() const;

    Handle<Widget> gui_;
    int guideIndex_ = 1;
};

}  // namespace game
