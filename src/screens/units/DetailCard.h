#pragma once

#include "runtime/rules/Units.h"
#include "runtime/ui/EventManageSystem.h"
#include "runtime/ui/layerWithEvent.h"
#include "screens/units/UnitCards.h"

namespace game {

/// What the three detail cards share: the portrait, the needs of the next level, and the buttons that unlock or upgrade
/// the unit, place it and buy it energy. A card changes the player's state at once, and saves it when it closes.
class DetailCard : public layerWithEvent {
public:
    void eventListener(RefreshEvent name);

protected:
    /// `energyButton` is that button's path in the layout.
    DetailCard(const unitCardArgs& args, const std::string& layout, std::string_view energyButton);

    void onEnterTransitionFinish() override { refresh(); }

    /// Draws what is the card's own, at every refresh. `lv` is 0 for a unit that the player does not own.
    virtual void showLevel(int lv) = 0;
    /// Moves the unit into the team slot or assist cell that the card was opened for.
    virtual void place();
    virtual void onLevelBought() {}

    void showRaceAndType(int race, int type);

    const unitCardArgs args_;
    const UnitRef unit_;
    Node& gui_;

private:
    void refresh();
    bool isInPlace() const;
    void offerLevel();
    void buyLevel();

    Node& head_;
    Node& energyButton_;
};

}  // namespace game
