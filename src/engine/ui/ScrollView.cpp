#include "engine/ui/ScrollView.h"

#include "engine/base/Time.h"

namespace engine {
namespace {

/// A finger that wanders less than this is still a tap.
constexpr double kDragThreshold = 10;
constexpr double kVelocitySmoothing = 0.35;
constexpr double kGlideKeptPerStep = 0.93;
constexpr double kRestingSpeed = 10;

/// A page turns when it has been dragged this share of its width, or flicked at this speed.
constexpr double kTurnShare = 0.15;
constexpr double kFlickSpeed = 400;
constexpr double kSnapPerStep = 0.25;

}  // namespace

ScrollView::ScrollView() : inner_(makeInner()) {
    setClips(true);
    startUpdates();
}

Node& ScrollView::makeInner() {
    auto inner = std::make_unique<Node>();
    Node& area = *inner;
    Widget::adopt(std::move(inner));
    return area;
}

void ScrollView::adopt(std::unique_ptr<Node> child) {
    inner_.addChild(std::move(child));
}

void ScrollView::setSize(Size size) {
    const double growth = size.height - Widget::size().height;
    Widget::setSize(size);
    inner_.setPosition(inner_.position() + Vec2{0, growth});
    setInnerSize(wantedInnerSize_);
}

void ScrollView::setInnerSize(Size wanted) {
    wantedInnerSize_ = wanted;
    const double top = inner_.y() + inner_.size().height;
    inner_.setSize({std::max(wanted.width, size().width), std::max(wanted.height, size().height)});
    setInnerPosition({inner_.x(), top - inner_.size().height});
}

void ScrollView::jumpToPercentHorizontal(double percent) {
    glide_ = {};
    setInnerPosition({(size().width - inner_.size().width) * percent / 100, inner_.y()});
}

void ScrollView::setMargins(double left, double right) {
    leftMargin_ = left;
    rightMargin_ = right;
    setInnerPosition(inner_.position());
}

void ScrollView::setInnerPosition(Vec2 position) {
    inner_.setPosition({std::clamp(position.x, size().width - inner_.size().width - rightMargin_, leftMargin_),
                        std::clamp(position.y, size().height - inner_.size().height, 0.0)});
}

Claim ScrollView::touchBegan(Vec2 point) {
    if (!covers(point)) return Claim::none;
    held_ = true;
    touchStart_ = touchNow_ = touchAtLastStep_ = toLocal(point);
    fingerVelocity_ = glide_ = {};
    return Claim::swallow;
}

void ScrollView::touchMoved(Vec2 point) {
    const Vec2 local = toLocal(point);
    if (!dragging_ && (local - touchStart_).length() <= kDragThreshold) return;
    dragging_ = true;
    setInnerPosition(inner_.position() + (local - std::exchange(touchNow_, local)));
}

void ScrollView::touchEnded(Vec2) {
    held_ = dragging_ = false;
    released(fingerVelocity_);
}

void ScrollView::touchCancelled() {
    held_ = dragging_ = false;
    released({});
}

/// Scrolling follows the hand, not the game: it ignores the time scale.
void ScrollView::update(double) {
    if (held_) {
        const Vec2 velocity = (touchNow_ - std::exchange(touchAtLastStep_, touchNow_)) / kStep;
        fingerVelocity_ = fingerVelocity_ + (velocity - fingerVelocity_) * kVelocitySmoothing;
    } else if (glide_.length() > kRestingSpeed) {
        setInnerPosition(inner_.position() + glide_ * kStep);
        glide_ = glide_ * kGlideKeptPerStep;
    }
}

Node& PageView::addPage(std::unique_ptr<Node> page) {
    page->setAnchor({0.5, 0.5});
    page->setPosition(size().center() + Vec2{pageCount() * size().width, 0});
    pages_.emplace_back(*page);
    setInnerSize({pageCount() * size().width, 0});
    return addChild(std::move(page));
}

void PageView::scrollToPage(int index) {
    index = std::clamp(index, 0, std::max(0, pageCount() - 1));
    if (std::exchange(current_, index) != index && onPageTurn) onPageTurn(index);
}

void PageView::released(Vec2 velocity) {
    const double dragged = -inner().x() / size().width - current_;
    if (std::abs(velocity.x) > kFlickSpeed) return scrollToPage(current_ + (velocity.x < 0 ? 1 : -1));
    if (std::abs(dragged) > kTurnShare) scrollToPage(current_ + (dragged > 0 ? 1 : -1));
}

void PageView::update(double dt) {
    ScrollView::update(dt);
    if (isHeld()) return;
    const double gap = -current_ * size().width - inner().x();
    setInnerPosition({inner().x() + (std::abs(gap) < 1 ? gap : gap * kSnapPerStep), 0});
}

}  // namespace engine
