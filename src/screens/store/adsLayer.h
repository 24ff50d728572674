#pragma once

#include "runtime/tables/MenuRows.h"
#include "runtime/ui/layerWithEvent.h"

namespace game {

/// The cross-promotion: a poster that slides up over a result panel. Each one that is built shows the next advert of
/// the rotation. Following its link pays a reward once, and diamonds switch it off for good.
class adsLayer : public layerWithEvent {
public:
    adsLayer();

private:
    /// The buttons go dead once the poster is on its way out.
    void wire(std::string_view button, void (adsLayer::*action)());
    void moveUp();
    void moveDown();
    void download();
    void offerToHide();

    const AdsRow& advert_;
    Node& gui_;
    Vec2 place_;
    bool isLeaving_ = false;
};

}  // namespace game
