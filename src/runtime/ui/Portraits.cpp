/*
 * Keeps the one script that fills portrait cards; it must be registered before a card is filled or
 * placed, or the call fails.
 */
#include "runtime/ui/Portraits.h"

namespace game {
namespace {

PortraitScript portraitScript;

}  // namespace

void registerPortraitScript(PortraitScript script) {
    portraitScript = std::move(script);
}

void applyPortraitScript(Node& card, PortraitArgs args) {
    if (!portraitScript) fail("no node script \"headNodeScript\"");
    portraitScript(card, std::move(args));
}

Widget& placePortrait(const Node& placeholder, PortraitArgs args, ScaleOf scale) {
    Widget& card = replaceWidget(placeholder, loadLayout("gui/node_head"), scale);
    // Fills the new card, not the placeholder.
    applyPortraitScript(card, std::move(args));
    return card;
}

}  // namespace game
