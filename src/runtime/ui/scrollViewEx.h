#pragma once

#include "engine/ui/ScrollView.h"
#include "runtime/UsingEngine.h"

namespace game {

/// Stacks widgets in a scroll view, from the top down. A screen keeps one beside the view that it fills.
class scrollViewEx {
public:
    explicit scrollViewEx(ScrollView& view, double lineSpace = 0) : view_(view), lineSpace_(lineSpace) {}

    Node& addWidget(std::unique_ptr<Node> widget);

private:
    Handle<ScrollView> view_;
    double lineSpace_;
    double innerHeight_ = 0;
    std::vector<Handle<Node>> innerList_;
};

}  // namespace game
