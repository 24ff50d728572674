/*
 * Makes room in the view for each new widget, then places them all again.
 */
#include "runtime/ui/scrollViewEx.h"

namespace game {

Node& scrollViewEx::addWidget(std::unique_ptr<Node> widget) {
    innerHeight_ += widget->size().height + lineSpace_;
    view_->setInnerSize({view_->size().width, innerHeight_});
    widget->setAnchor({0, 0});
    Node& added = view_->addChild(std::move(widget));
    innerList_.emplace_back(added);

    // A taller inner area moves every y: heights 100 and 50 with a spacing of 10 need 170, and
    // land at 60 and 0.
    double y = view_->inner().size().height;
    for (const Handle<Node>& item : innerList_) {
        y -= item->size().height + lineSpace_;
        item->setPosition({0, y});
    }
    return added;
}

}  // namespace game
