/*
 * Lays out a grid of three races by three attack types and opens the matching figure list when a
 * cell is tapped. figuresOf scans the soldier and castle tables for both the cover and the list,
 * so the two agree. Opening the screen also sets the flag behind the hall's badge and announces
 * it.
 */
#include "screens/eggs/figureLayer.h"

#include "runtime/tables/UnitRows.h"
#include "runtime/ui/Emblems.h"
#include "runtime/ui/EventManageSystem.h"
#include "runtime/ui/Widgets.h"
#include "screens/eggs/figureListLayer.h"

namespace game {
namespace {

constexpr int kRaces = 3;
constexpr int kTypes = 3;
constexpr int kBackdropTiles = 8;

std::vector<UnitRef> figuresOf(int race, int type) {
    std::vector<UnitRef> figures;
    for (const SoldierRow& row : retConfData<SoldierRow>())
        if (row.race == race && row.type == type) figures.push_back({cardType::army, row.ID});
    for (const CastleRow& row : retConfData<CastleRow>())
        if (row.race == race && row.type == type) figures.push_back({cardType::castle, row.ID});
    return figures;
}

/// A cell wears the face of its last soldier, which is its biggest.
void showCover(Image& cover, const std::vector<UnitRef>& figures) {
    // There is no early exit: a later soldier overwrites the frame, and bosses and castles are
    // skipped. Without a plain soldier the layout's own frame stays.
    for (const UnitRef unit : figures)
        if (unit.type == cardType::army && !isBoss(unit.ID)) cover.setFrame(fmt::format("soldier{}.png", unit.ID));
}

}  // namespace

figureLayer::figureLayer() {
    showBg({.delegate = *this, .animIndex = kBackdropTiles});
}

void figureLayer::onEnterTransitionFinish() {
    // Set before the event, so that listeners read the new value.
    player().g_enter_figure_flag = true;
    EventManageSystem::sendEvent(RefreshEvent::updateAttr);

    const Widget& gui = addChild(loadLayout("gui/figure"), 1);
    wireClose(gui);
    // Cells run along a race first: cell 5 takes pt_6, with race 5 / 3 + 1 = 2 and type 5 % 3 + 1
    // = 3.
    for (int cell = 0; cell < kRaces * kTypes; ++cell)
        addCell(gui.get(fmt::format("center/pt_{}", cell + 1)), cell / kTypes + 1, cell % kTypes + 1);
}

void figureLayer::addCell(const Node& placeholder, int race, int type) {
    Widget& cell = replaceWidget(placeholder, loadLayout("gui/node_figure"));
    cell.setName(fmt::format("cell_{}_{}", race, type));
    const Widget& button =
        onTap(cell, "btn", [=, this] { openFigureList(*this, {.list = figuresOf(race, type), .index = type}); });
    showRaceAndType(button, race, type);
    setTextByKey(button, "raceName", fmt::format("race_{}", race));
    setTextByKey(button, "typeName", fmt::format("type_{}", type));
    showCover(button.get<Image>("cover"), figuresOf(race, type));
}

}  // namespace game
