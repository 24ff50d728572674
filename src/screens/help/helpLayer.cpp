/*
 * Shows the help pages in a page view with dots, after marking help as seen and telling the
 * listeners, so that the hall's badge can go.
 */
#include "screens/help/helpLayer.h"

#include "runtime/state/PlayerState.h"
#include "runtime/ui/EventManageSystem.h"
#include "runtime/ui/HelpPage.h"
#include "runtime/ui/Widgets.h"
#include "runtime/ui/pageDot.h"

namespace game {
namespace {

constexpr int kHelpTiles = 5;

}  // namespace

helpLayer::helpLayer() {
    showBg({.delegate = *this, .animIndex = kHelpTiles});
}

void helpLayer::onEnterTransitionFinish() {
    player().g_help_warning = true;
    EventManageSystem::sendEvent(RefreshEvent::updateAttr);

    const Widget& gui = addChild(loadLayout("gui/help"));
    wireClose(gui);

    auto& pages = gui.get<PageView>("center/pv");
    // Page numbers start at 1, so the loop includes kHelpPages and adds as many pages as there are
    // dots.
    for (int page = 1; page <= kHelpPages; ++page) pages.addPage(createHelpPage(page));
    pageDot::extend(gui.get("center/dot"), pages, kHelpPages);
}

}  // namespace game
