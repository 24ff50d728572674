#pragma once

/// How a support soldier picks the ally to help, and helps it.
namespace game {

class Fighter;
class fightUnit;

/// What an ally in front asks of a support soldier, from the least pressing up.
enum class Need { nobody, nothingNear, nothingFar, helpFar, helpNow };

struct FrontAim {
    Need need = Need::nobody;
    fightUnit* ally = nullptr;

    bool isOutOfReach() const { return need == Need::nothingFar || need == Need::helpFar; }
};

/// The first of the most pressing fighting allies in front of the supporter.
FrontAim findFrontAim(const Fighter& supporter);

/// Heals or buffs the ally, or buffs the whole side, as the supporter's rule says.
void assist(Fighter& supporter, fightUnit& ally);

}  // namespace game
