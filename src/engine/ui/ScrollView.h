#pragma once

#include "engine/scene/TouchDispatcher.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A window on a larger area that follows the finger, glides on when let go and stops at its edges. It scrolls along
/// whichever axes the area outgrows it, starting at the top left. Children that are added to it go into the area.
class ScrollView : public Widget, public Scroller {
public:
    ScrollView();

    /// The scrolled area; its position is how far it has been scrolled.
    Node& inner() const { return inner_; }
    void setSize(Size size) override;
    /// The area is never smaller than the view. Its top edge stays where it is.
    void setInnerSize(Size size);
    /// 0 shows the left end, 100 the right.
    void jumpToPercentHorizontal(double percent);
    void setInnerPosition(Vec2 position);
    /// Lets the area be scrolled that far past its left and right ends; the owner fills what shows there.
    void setMargins(double left, double right);

    bool isDragging() const override { return dragging_; }
    Claim touchBegan(Vec2 point) override;
    void touchMoved(Vec2 point) override;
    void touchEnded(Vec2 point) override;
    void touchCancelled() override;

protected:
    void adopt(std::unique_ptr<Node> child) override;
    void update(double dt) override;
    /// The finger has left, moving at that many points a second.
    virtual void released(Vec2 velocity) { glide_ = velocity; }
    bool isHeld() const { return held_; }

private:
    Node& makeInner();

    Node& inner_;
    Size wantedInnerSize_;
    double leftMargin_ = 0;
    double rightMargin_ = 0;
    Vec2 touchStart_;
    Vec2 touchNow_;
    Vec2 touchAtLastStep_;
    Vec2 fingerVelocity_;
    Vec2 glide_;
    bool held_ = false;
    bool dragging_ = false;
};

/// A row of pages, each as large as the view, that comes to rest on a whole page.
class PageView : public ScrollView {
public:
    /// Appends a page, centred in its place.
    Node& addPage(std::unique_ptr<Node> page);
    int pageCount() const { return static_cast<int>(pages_.size()); }
    /// Pages count from 0.
    Node& page(int index) const { return *pages_.at(index); }
    int currentPage() const { return current_; }
    void scrollToPage(int index);

    /// Told the new page whenever another one becomes the current one.
    std::function<void(int page)> onPageTurn;

protected:
    void update(double dt) override;
    void released(Vec2 velocity) override;

private:
    std::vector<Handle<Node>> pages_;
    int current_ = 0;
};

}  // namespace engine
