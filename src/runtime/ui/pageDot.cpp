/*
 * Lays out the dots and lights the one for the open page, at first and after each turn.
 */
#include "runtime/ui/pageDot.h"

namespace game {
namespace {

constexpr double kDotSpacing = 30;
constexpr int kDotZ = 5;

}  // namespace

void pageDot::init() {
    for (int i = 0; i < dotNum_; ++i) {
        Sprite& dot = target().parent()->addChild(std::make_unique<Sprite>(), kDotZ);
        // Centres the row: three dots get the offsets -30, 0 and 30, two get -15 and 15.
        dot.setPosition(target().position() + Vec2{(i - (dotNum_ - 1) / 2.0) * kDotSpacing, 0});
        dotList_.emplace_back(dot);
    }
    light(pageView_->currentPage());
    pageView_->onPageTurn = [self = Handle(*this)](int page) {
        if (self) self->light(page);
    };
}

// The dots are children of the target's parent, so they would not go with the target.
void pageDot::onDestroy() {
    for (const Handle<Sprite>& dot : dotList_) dot.remove();
}

void pageDot::light(int page) {
    int index = 0;
    for (const Handle<Sprite>& dot : dotList_) dot->setFrame(index++ == page ? "xshi1.png" : "xshi0.png");
}

}  // namespace game
