/*
 * Asks for consent with the unit's energy price, then tries the purchase and runs `bought` only if
 * it succeeds. The callback holds `screen` by reference, so the screen has to outlive the tip.
 */
#include "screens/units/EnergyOffer.h"

#include "runtime/platform/Sound.h"
#include "runtime/ui/Dialogs.h"

namespace game {

void offerEnergy(Node& screen, UnitRef unit, std::function<void()> bought) {
    const auto buy = [&screen, unit, bought = std::move(bought)] {
        if (!buyEnergy(unit)) return pushErrorInfoTip({.par = screen, .key = "notEnough"});
        bought();
        GAME_OS::playSFXByConf("buy_energy");
    };
    pushTip({.par = screen, .key = "buy_energy_gold", .data = {termsOf(unit).energy_price}, .callback = buy});
}

}  // namespace game
