#pragma once

#include "battle/unit/fightUnit.h"
#include "engine/anim/Armature.h"
#include "engine/render/Sprite.h"

namespace game {

/// A side's castle. It stands through three life stages and always shows all three falls in turn, however hard the
/// blow: the first at 70 % of its hit points, the second at 50 %, and the last, which ends the battle, at none.
class castle : public fightUnit {
public:
    castle(MainScene& scene, const unitArgs& args)
        : fightUnit(scene, args, ClassType::castle), row(castleRow(args.ID)) {}

    const CastleRow& row;
    int lifeStage = 1;

    /// Whether its last fall has ended.
    bool isRuined() const { return isRuined_; }
    /// Stands again, whole.
    void relife();

protected:
    void setUp() override;
    bool hasState(State state) const override {
        return state == State::idle || state == State::hurt || state == State::dead;
    }
    void enterState() override;
    void poll() override;
    void showHp() override { updateCastleHp(); }
    void reactToHit() override;

private:
    void initCastleAttribute();
    void playArma(const std::string& movement) const;
    void announceFall() const;
    void collapse();
    void onArmaComplete();
    void offerShare() const;
    void updateCastleHp();

    Handle<ProgressTimer> hpMask_;
    bool isKillBooked_ = false;
    bool isRuined_ = false;
};

}  // namespace game
