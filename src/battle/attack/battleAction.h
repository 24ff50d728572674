#pragma once

namespace game {

class Fighter;

/// Delivers one hit of the unit's attack rule: plays its sound, and strikes or launches what the rule's kind says.
void attackLogic(Fighter& attacker);

}  // namespace game
