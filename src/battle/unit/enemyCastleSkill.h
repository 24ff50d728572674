#pragma once

#include "battle/unit/castle.h"

namespace game {

/// The enemy castle's skill, round and round: a cooldown, which a pause holds; a warning on the HUD; the cast.
class enemyCastleSkill : public Node {
public:
    explicit enemyCastleSkill(const castle& owner);

private:
    void enterCD();
    void enterSkill();
    void cast();

    const castle& castle_;
};

}  // namespace game
