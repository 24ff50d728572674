/*
 * Shows a list of units as portraits on pages. The constructor sets the heading, builds the first
 * page at once and schedules the rest 0.1 s apart. addPage works out its own slice of the list
 * from the number of pages already there.
 */
#include "screens/eggs/figureListLayer.h"

#include <algorithm>

#include "runtime/ui/Portraits.h"
#include "runtime/ui/pageDot.h"

namespace game {
namespace {

constexpr int kFiguresOnPage = 10;
constexpr double kPageInterval = 0.1;

}  // namespace

figureListLayer::figureListLayer(figureListArgs args)
    : list_(std::move(args.list)), gui_(addChild(loadLayout("gui/teamlist"))) {
    setName("figureListLayer");
    setTextByKey(gui_, "center/title", "figure");
    if (args.tag || args.index) {
        const std::string heading = args.tag ? "egg_tip_" + *args.tag : fmt::format("figure_{}", *args.index);
        setTextByKey(gui_, "center/eggname", heading).setVisible(true);
    }
    onTap(gui_, "center/close", [this] { removeFromParent(); });

    if (list_.empty()) return;
    // Rounds up: 10 units give 1 page and 11 give 2. An empty list has to return above, since this
    // formula would give it 1 page too.
    const int pages = (static_cast<int>(list_.size()) - 1) / kFiguresOnPage + 1;
    addPage();
    for (int page = 1; page < pages; ++page) after(page * kPageInterval, [this] { addPage(); });
    pageDot::extend(gui_.get("center/dot"), gui_.get<PageView>("center/pv"), pages);
}

void figureListLayer::addPage() {
    auto& view = gui_.get<PageView>("center/pv");
    const int first = view.pageCount() * kFiguresOnPage;
    // With 25 units the third page starts at 20 and places min(10, 5) = 5 portraits.
    const int count = std::min(kFiguresOnPage, static_cast<int>(list_.size()) - first);
    const Node& page = view.addPage(loadLayout("gui/page_figure_list"));
    for (int i = 0; i < count; ++i)
        placePortrait(page.get(fmt::format("pt_{}", i + 1)), {.unit = list_[first + i], .isFigure = true});
}

}  // namespace game
