#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "runtime/ui/NodeScript.h"

namespace game {

/// A row of dots, centred on a placeholder, that shows which page of a page view is open.
class pageDot : public NodeScript {
public:
    /// The view's pages may still be on their way, so their number is given.
    static void extend(Node& node, PageView& pageView, int dotNum) { addScript<pageDot>(node, pageView, dotNum); }

    pageDot(PageView& pageView, int dotNum) : pageView_(pageView), dotNum_(dotNum) {}

private:
    void init() override;
    void onDestroy() override;
    void light(int page);

    Handle<PageView> pageView_;
    int dotNum_;
    std::vector<Handle<Sprite>> dotList_;
};

}  // namespace game
