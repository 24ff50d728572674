/*
 * Collects the bounties of one currency, sorts them and spreads them over the pages of a page
 * view. Each card is put in the place of a numbered placeholder, and a `wantedScript` fills it.
 */
#include "screens/bounties/wantedBranch.h"

#include <algorithm>

#include "runtime/rules/Bounties.h"
#include "runtime/ui/Emblems.h"
#include "runtime/ui/Widgets.h"
#include "runtime/ui/pageDot.h"
#include "screens/bounties/wantedScript.h"

namespace game {
namespace {

constexpr int kCardsOnPage = 3;

std::vector<TaskRow> bountiesPaying(Currency currency) {
    std::vector<TaskRow> tasks;
    for (const TaskRow& task : retConfData<TaskRow>())
        if (task.type == currency) tasks.push_back(task);
    // The test is negated because false sorts before true. Of the bounties 2, 5 and 9, with 5 and
    // 9 claimable, the order is 5, 9, 2.
    std::ranges::sort(tasks, {}, [](const TaskRow& task) { return std::pair(!WantedCanReward(task.ID), task.ID); });
    return tasks;
}

}  // namespace

wantedBranch::wantedBranch(Currency currency) {
    setName("wantedBranch");
    setLayerMask(*this);
    const Widget& gui = addChild(loadLayout("gui/wantedBranch"), 1);
    setText(gui, "center/title", currencyTitle(currency));
    wireClose(gui, "center/close");

    auto& pages = gui.get<PageView>("center/pv");
    int placed = 0;
    for (const TaskRow& task : bountiesPaying(currency)) {
        // Runs 1, 2, 3, 1 and so on to match the placeholders' names, so the fourth card starts
        // the second page.
        const int place = placed++ % kCardsOnPage + 1;
        if (place == 1) pages.addPage(loadLayout("gui/wantedBranch_page"));
        const Node& placeholder = pages.page(pages.pageCount() - 1).get(fmt::format("pt_{}", place));
        Widget& card = replaceWidget(placeholder, loadLayout("gui/wantedBranch_node"));
        card.setName(fmt::format("bounty_{}", task.ID));
        addScript<wantedScript>(card, task);
    }
    // Comes after the loop, since only then is the number of pages final.
    pageDot::extend(gui.get("center/page"), pages, pages.pageCount());
}

}  // namespace game
