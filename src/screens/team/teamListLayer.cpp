/*
 * Sorts the candidates for one slot and deals their portrait cards out over pages of eight. The
 * first page is filled at once and the later ones follow at steps of kPageInterval, which spreads
 * the work of a long list. A unitActivate event sorts and deals again, keeping the pages and
 * replacing only the cards on them.
 */
#include "screens/team/teamListLayer.h"

#include <algorithm>

#include "runtime/rules/Team.h"
#include "runtime/ui/pageDot.h"
#include "screens/units/UnitCards.h"
#include "screens/units/headNodeScript.h"

namespace game {
namespace {

constexpr int kCardsPerPage = 8;
constexpr double kPageInterval = 0.1;

}  // namespace

teamListLayer::teamListLayer(const teamListArgs& args)
    : args_(args), teamList_(candidatesFor(args.index)), gui_(addChild(loadLayout("gui/teamlist"))) {
    setName("teamListLayer");
    onTap(gui_, "center/close", [this] { removeFromParent(); });
    EventManageSystem::addNode(*this);
    refill();
    pageDot::extend(gui_.get("center/dot"), gui_.get<PageView>("center/pv"), pageCount());
}

void teamListLayer::eventListener(RefreshEvent name) {
    if (name == RefreshEvent::unitActivate) refill();
}

int teamListLayer::pageCount() const {
    // Rounds up: 8 candidates give 1 page and 9 give 2. An empty list still gives 1, because (0 -
    // 1) / 8 truncates to 0.
    return (static_cast<int>(teamList_.size()) - 1) / kCardsPerPage + 1;
}

void teamListLayer::refill() {
    // False sorts before true, so the unit now in the slot comes first, then the owned units, then
    // the rest, with the ID settling ties.
    std::ranges::sort(teamList_, {}, [fighting = unitInSlot(args_.index)](UnitRef unit) {
        return std::tuple(unit != fighting, !isOwned(unit), unit.ID);
    });
    for (int page = 1; page < pageCount(); ++page) after(page * kPageInterval, [this, page] { fillPage(page); });
    fillPage(0);
}

void teamListLayer::fillPage(int page) {
    auto& view = gui_.get<PageView>("center/pv");
    // Only the page right after the last one is created here, so pages have to be filled in
    // ascending order the first time round.
    if (page == view.pageCount()) {
        view.addPage(loadLayout("gui/page_teamList"));
        elements_.emplace_back();
    }
    // On a refill the old cards are taken out of the record and removed, so the new ones start
    // from an empty list.
    for (const Handle<Node>& card : std::exchange(elements_.at(page), {})) card.remove();

    const int first = page * kCardsPerPage;
    const int count = std::min(kCardsPerPage, static_cast<int>(teamList_.size()) - first);
    for (int i = 0; i < count; ++i) {
        const UnitRef unit = teamList_[first + i];
        const unitCardArgs details{args_.index, unit.ID, args_.flag, args_.row, args_.col};
        Widget& card = placePortrait(view.page(page).get(fmt::format("b{}", i + 1)),
                                     {.unit = unit, .index = args_.index, .flag = args_.flag, .event = [this, details] {
                                          openUnitCard(*this, details);
                                      }});
        card.setName(fmt::format("card_{}", unit.ID));
        if (unit.type == cardType::army) scriptOf<headNodeScript>(card)->useGuide();
        elements_[page].emplace_back(card);
    }
}

}  // namespace game
