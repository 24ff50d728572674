/*
 * Carries out the work common to the unit cards: it wires the buttons, draws the unit's state and
 * changes the player's data through them. The constructor sets what stays fixed for the unit, and
 * refresh() draws what depends on level, ownership and placement, first after the enter transition
 * and then at each updateData event. Derived cards add their part through showLevel, place and
 * onLevelBought. Placing, buying energy and levelling up work on the same unit_, fixed when the
 * card is made.
 */
#include "screens/units/DetailCard.h"

#include "engine/action/Actions.h"
#include "runtime/platform/Sound.h"
#include "runtime/rules/Assists.h"
#include "runtime/rules/Team.h"
#include "runtime/state/SaveRecord.h"
#include "runtime/ui/Dialogs.h"
#include "runtime/ui/Portraits.h"
#include "screens/units/EnergyOffer.h"
#include "screens/units/UpgradeWidgets.h"

namespace game {
namespace {

using enum RefreshEvent;

constexpr double kRaysTurnSeconds = 40;

void dressForAssist(Button& fight) {
    setButtonTex(fight, {"yn40.png", "yn41.png", "yn00.png"});
    fight.get<Image>("img").setFrame("bybz1.png");
    setTextByKey(fight, "value", "zz");
}

void announceEnergy() {
    // updateData also reaches the open card itself, which redraws through refresh().
    EventManageSystem::sendEvent({updateData, updateAttr, unitActivate});
}

}  // namespace

// showLevel is pure virtual and cannot be reached from a base constructor, so the first refresh()
// waits for onEnterTransitionFinish. gui_ has to be declared before head_ and energyButton_, as
// both are initialised from it.
DetailCard::DetailCard(const unitCardArgs& args, const std::string& layout, std::string_view energyButton)
    : args_(args),
      unit_(unitForSlot(args.index, args.ID)),
      gui_(addChild(loadLayout(layout), 1)),
      head_(replaceWidget(gui_.get("center/ico"), loadLayout("gui/node_head"))),
      energyButton_(onTap(gui_, energyButton, [this] { offerEnergy(*this, unit_, announceEnergy); })) {
    setLayerMask(*this);
    head_.setName("head");
    setText(gui_, "center/title", unitName(unit_));
    setText(gui_, "center/des", unitDescription(unit_));
    setText(energyButton_, "amount", fmt::format("+{}", kEnergyPerPurchase));
    setText(energyButton_, "price", termsOf(unit_).energy_price);
    gui_.get("center/rays").run(repeatForever(rotateBy(kRaysTurnSeconds, 360)));
    if (!args.flag) dressForAssist(gui_.get<Button>("center/fight"));

    onTap(gui_, "center/buy", [this] { offerLevel(); });
    onTap(gui_, "center/fight", [this] {
        place();
        GAME_OS::playSFXByConf("team_cell_fight_btn");
    });
    onTap(gui_, "center/close", [this] {
        SaveData();
        removeFromParent();
        GAME_OS::playSFXByConf("close");
    });
    EventManageSystem::addNode(*this);
}

void DetailCard::eventListener(RefreshEvent name) {
    if (name == updateData) refresh();
}

void DetailCard::showRaceAndType(int race, int type) {
    setTextByKey(gui_, "center/race/value", fmt::format("race_{}", race));
    gui_.get<Image>("center/race/img").setFrame(fmt::format("racebz{}.png", race));
    setTextByKey(gui_, "center/armyType/value", fmt::format("type_{}", type));
    gui_.get<Image>("center/armyType/img").setFrame(fmt::format("typebz{}.png", type));
}

void DetailCard::refresh() {
    const bool owned = isOwned(unit_);
    applyPortraitScript(head_, {.unit = unit_, .index = args_.index});
    // A unit that is not owned counts as level 0 and shows 1 here; one at level 4 shows 5.
    setText(gui_, "center/next_lv/value", levelOf(unit_) + 1);
    showNextLevel(gui_, nextLevelOf(unit_), !owned);

    auto& fight = gui_.get<Button>("center/fight");
    fight.setVisible(owned);
    // The button stays visible but disabled when the unit already stands in the place that the
    // card was opened for.
    fight.setEnabled(!isInPlace());
    // Needs a price above 0, so a unit whose energy price is 0 or negative gets no purchase
    // button.
    energyButton_.setVisible(owned && termsOf(unit_).energy_price > 0);
    showLevel(levelOf(unit_));
}

bool DetailCard::isInPlace() const {
    // With the flag set, the card was opened for the team slot itself; otherwise row and col name
    // an assist cell. A cell that is not found counts as not holding the unit.
    if (args_.flag) return unitInSlot(args_.index) == unit_;
    const AssistCell* cell = assistCell(args_.index, args_.row, args_.col);
    return cell && cell->id == unit_.ID;
}

void DetailCard::place() {
    if (args_.flag) {
        putInTeam(args_.index, unit_.ID);
        // The change is made before the events go out, so that listeners read the new team. The
        // assist branch keeps the same rule, but sends unitActivate first.
        EventManageSystem::sendEvent({updateData, unitActivate, updateAttr});
    } else {
        putInAssistCell(args_.index, args_.row, args_.col, unit_.ID);
        EventManageSystem::sendEvent({unitActivate, updateData, updateAttr});
    }
}

/// Gold is spent without a question; the rare currencies are not.
void DetailCard::offerLevel() {
    // Read at the time of the tap, so it is the price of the level that follows the current one,
    // even after several purchases on the same card.
    const Price price = nextLevelOf(unit_).price;
    if (price.currency == Currency::gold) return buyLevel();
    pushTip({.par = *this,
             .key = price.currency == Currency::key ? "key_cost_tip" : "diamond_cost_tip",
             .data = {price.amount},
             .callback = [this] { buyLevel(); }});
}

void DetailCard::buyLevel() {
    // A refused purchase ends here with the message; the derived card's hook and the celebration
    // run only after a successful one.
    if (!unlockOrUpgrade(unit_)) return pushErrorInfoTip({.par = *this, .key = "notEnough"});
    onLevelBought();
    celebrateNewLevel(gui_);
}

}  // namespace game
