/*
 * Turns errands such as buying a level or opening a stage into taps and drags, and checks the game
 * state afterwards to see that the errand came off. Nearly all of them go through press(), which
 * waits for a widget, scrolls to it and taps it. Each errand expects to start on a certain screen
 * and closes the panels it opened, so that the next can start from a known place. A step that does
 * not work ends in fail().
 */
#include "campaign/Hands.h"

#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "runtime/rules/Assists.h"
#include "runtime/rules/Bounties.h"
#include "runtime/rules/Team.h"
#include "runtime/tables/MenuRows.h"

namespace game {
namespace {

constexpr double kPatience = 10;
constexpr double kGlance = 0.1;
constexpr double kPageTurn = 0.4;
constexpr int kMostDrags = 40;

// The search starts at the parent, so a scroll view is not its own scroller. The nearest one wins,
// and a node outside any view gives null.
const ScrollView* scrollerOf(const Node& node) {
    for (const Node* outer = node.parent(); outer; outer = outer->parent())
        if (const auto* view = dynamic_cast<const ScrollView*>(outer)) return view;
    return nullptr;
}

// Callers carry on as if the errand had succeeded, so fail() must not return.
void expect(bool done, std::string_view errand) {
    if (!done) fail("the player could not {}", errand);
}

}  // namespace

// A widget that shows is not enough: g_screenListener must be back at zero too. With glances of
// 0.1 and a patience of 10, it gives up after about 100 looks.
void Hands::await(const std::string& path) {
    const auto isReady = [&] { return player().g_screenListener == 0 && driver_.shows(path); };
    for (double waited = 0; !isReady(); waited += kGlance) {
        expect(waited < kPatience, "reach " + path);
        driver_.wait(kGlance);
    }
}

void Hands::press(const std::string& path) {
    await(path);
    const Node& widget = driver_.widget(path);
    bringIntoView(widget, widget.box().center());
    // The box is read only now, because scrolling may have moved the widget. The step after the
    // tap matters to callers that look at the result at once, such as confirm().
    driver_.tap(widget.screenBox().center());
    driver_.step();
}

void Hands::bringIntoView(const Node& node, Vec2 local) {
    const ScrollView* view = scrollerOf(node);
    if (!view) return;
    const Vec2 middle = {screenCenter().x, view->screenBox().center().y};
    // The view may be wider than the screen, and only what is on both can be tapped.
    const double halfWidth = std::min(view->screenBox().width, screenSize().width) / 2;
    const double inside = 0.95 * halfWidth;
    const double longestDrag = 0.7 * halfWidth;

    // Measures afresh after each drag. With a half width of 400, a point 1000 to the right is
    // outside the 380 allowed; half of that is cut to 280, so the finger travels 560. If the
    // content keeps up with the finger, 440 remain, and a second drag of 440 centres the point.
    for (int drags = 0;; ++drags) {
        const double offset = node.toScreen(local).x - middle.x;
        if (std::abs(offset) < inside) return;
        expect(drags < kMostDrags, "scroll to " + node.path());
        const Vec2 half{std::clamp(offset / 2, -longestDrag, longestDrag), 0};
        driver_.drag(middle + half, middle - half);
        // A page view goes on moving after the drag, and measuring too early would give a wrong
        // offset.
        if (dynamic_cast<const PageView*>(view)) driver_.wait(kPageTurn);
    }
}

// Looks once and does not wait, since the question may not come at all.
void Hands::confirm() {
    if (driver_.shows("center/ok")) press("center/ok");
}

void Hands::close(int panels) {
    while (panels-- > 0) press("center/close");
}

// ---- The world map

void Hands::pickLanguage(int languageId) {
    press("btn_lan");
    // Language IDs count from 1 and the widgets from 0, so language 2 is the widget at index 1.
    driver_.tap(driver_.widgets("node_lan/lan").at(languageId - 1)->screenBox().center());
}

void Hands::enterWorld() {
    press("btn_enter");
    await("down/team");
}

void Hands::leaveBattle() {
    // Gives the level-up layer a moment to appear; without it the loop could end before the layer
    // is there.
    driver_.wait(kGlance);
    while (driver_.shows("upLvLayer")) driver_.wait(kGlance);
    press(player().g_gameMode == GameMode::tower ? "center/replay" : "center/exit");
    await("down/team");
}

void Hands::claimBounties(Currency currency) {
    press("down/task");
    press(fmt::format("poster_{}/bg/btn", currencyName(currency)));
    for (const TaskRow& task : retConfData<TaskRow>())
        while (task.type == currency && WantedCanReward(task.ID)) {
            // A task can be claimed several times over, and its lv rises with each claim. The
            // check keeps the loop from pressing for ever on a claim that has no effect.
            const int claimed = player().g_task_list.at(task.ID).lv;
            press(fmt::format("bounty_{}/get", task.ID));
            expect(player().g_task_list.at(task.ID).lv > claimed, "claim a bounty");
        }
    close(1);
    press("right_top/close");
}

void Hands::drawEgg(Currency currency) {
    press("down/egg");
    press(fmt::format("egg_{}/btn", currencyName(currency)));
    press("center/capture");
    expect(driver_.shows("center/typeIcon"), "hatch an egg");
    press("right_top/close");
}

void Hands::openStage(int stage) {
    // The map builds its buttons one by one, each where its placeholder lies.
    const auto numbered = [&](const Node* label) {
        // Compares the whole text, so stage 1 does not match the button of stage 10.
        return static_cast<const Label*>(label)->text() == std::to_string(stage);
    };
    std::vector<Node*> labels;
    while (std::ranges::none_of(labels = driver_.widgets("btn/stage_index"), numbered)) driver_.wait(kPageTurn);

    const Node& button = *(*std::ranges::find_if(labels, numbered))->parent();
    // All stage buttons share one path, so press() could not tell them apart; this does its work
    // for the one button found.
    bringIntoView(button, button.box().center());
    driver_.tap(button.screenBox().center());
    press("center/fight");
    await("center/btn_recommend");
}

void Hands::openFloor(int floor) {
    press("down/endless");
    await("center/choose_value");
    // Reads the floor anew after each press, so it does not matter which one the screen starts at.
    for (int shown; (shown = std::stoi(driver_.text("center/choose_value"))) != floor;)
        press(shown < floor ? "center/btn_right" : "center/btn_left");
    press("center/fight");
    await("center/btn_recommend");
}

// ---- The team screen

/// A slot's open menu lies over its neighbours.
void Hands::foldMenu() {
    // The button beside an open menu folds it again.
    for (const Node* menu : driver_.widgets("bg/show")) driver_.tap(menu->parent()->get("btn").screenPosition());
}

void Hands::openMenu(int slot, const std::string& choice) {
    const std::string place = fmt::format("slot_{}/bg/", slot);
    foldMenu();
    // An occupied slot shows a card and an empty one a button. Only slots with an assist grid put
    // a menu in between; there "cz" leads to the cards and "zz" to the assist cells.
    press(place + (unitInSlot(slot) ? "card" : "btn"));
    if (hasAssistGrid(slot)) press(place + "show/" + choice);
}

void Hands::openCard(int slot, UnitRef unit) {
    openMenu(slot, "cz");
    press(fmt::format("card_{}", unit.ID));
}

void Hands::buyLevel(int slot, UnitRef unit) {
    const int level = levelOf(unit);
    openCard(slot, unit);
    press("center/buy");
    confirm();
    // Unlocking has to count as one level too, as both kinds of purchase pass through this check.
    expect(levelOf(unit) == level + 1, "buy a level of " + unitName(unit));
    close(2);
}

void Hands::buySkillLevel(UnitRef castle) {
    const int level = recordOf(castle)->skillLv;
    openCard(kCastleSlot, castle);
    press("center/skill/btn");
    press("center/buy");
    expect(recordOf(castle)->skillLv == level + 1, "raise the skill of " + unitName(castle));
    close(3);
}

void Hands::field(int slot, UnitRef unit) {
    openCard(slot, unit);
    press("center/fight");
    expect(unitInSlot(slot) == unit, "field " + unitName(unit));
    close(2);
}

void Hands::buyEnergy(int slot) {
    const std::optional<UnitRef> fielded = unitInSlot(slot);
    if (!fielded) fail("slot {} has nobody to buy energy for", slot);
    const UnitRef unit = *fielded;
    const int energy = recordOf(unit)->energy;
    foldMenu();
    press(fmt::format("slot_{}/bg/energy", slot));
    confirm();
    expect(recordOf(unit)->energy > energy, "buy energy for " + unitName(unit));
}

void Hands::unlockCell(int slot, int cell) {
    openMenu(slot, "zz");
    press(fmt::format("cell_{}/btn", cell));
    confirm();
    expect(!player().g_assist_list.at(slot).at(cell).isLocked(), "unlock an assist cell");
    close(1);
}

void Hands::fillCell(int slot, int cell, UnitRef unit) {
    // A reference to the live cell, so the check at the end sees the unit that the taps put there.
    const AssistCell& place = player().g_assist_list.at(slot).at(cell);
    openMenu(slot, "zz");
    press(fmt::format("cell_{}/{}", cell, place.isOccupied() ? "card" : "btn"));
    press(fmt::format("card_{}", unit.ID));
    press("center/fight");
    expect(place.id == unit.ID, "let " + unitName(unit) + " assist");
    close(3);
}

}  // namespace game
