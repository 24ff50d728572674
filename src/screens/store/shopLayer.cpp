/*
 * Fills the store's pages with cards, each run by a shopScript that gets its table row and this
 * screen as its delegate.
 */
#include "screens/store/shopLayer.h"

#include "runtime/tables/Table.h"
#include "runtime/ui/Widgets.h"
#include "runtime/ui/pageDot.h"
#include "screens/store/shopScript.h"

namespace game {
namespace {

constexpr int kStoreTiles = 6;
constexpr int kPages = 2;
constexpr int kCardsPerPage = 8;

}  // namespace

shopLayer::shopLayer() {
    showBg({.delegate = *this, .animIndex = kStoreTiles});
}

void shopLayer::onEnterTransitionFinish() {
    const Widget& gui = addChild(loadLayout("gui/shop"), 1);
    auto& pages = gui.get<PageView>("center/pv");
    for (int index = 0; index < kPages; ++index) fillPage(pages.addPage(loadLayout("gui/page_shop")), index);
    pageDot::extend(gui.get("center/dot"), pages, kPages);
    wireClose(gui);
}

void shopLayer::fillPage(const Node& page, int index) {
    for (int place = 1; place <= kCardsPerPage; ++place) {
        // Row numbers run on across the pages: place 1 on page 0 is row 1, and on page 1 it is row
        // 9. The first missing row ends the page, so the numbers must have no gaps.
        const ShopRow* row = get_row_data<ShopRow>(index * kCardsPerPage + place);
        if (!row) return;
        Node& card = replaceWidget(page.get(fmt::format("pt_{}", place)), loadLayout("gui/node_shop"));
        addScript<shopScript>(card, *row, *this);
    }
}

}  // namespace game
