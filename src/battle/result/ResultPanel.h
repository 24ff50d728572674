#pragma once

#include "battle/scene/MainScene.h"
#include "runtime/rules/Stages.h"
#include "runtime/ui/Layers.h"
#include "runtime/ui/layerWithEvent.h"
#include "runtime/ui/shareEx.h"

namespace game {

/// What the story's and the tower's panel share: the spoils, the player's level, revive and resume, and the booking.
///
/// A panel works out what the battle has earned once, when it opens, and books just that when the player leaves it for
/// good, whatever still happens on the field beneath; closing the game over a decided battle's panel leaves it too.
/// Resume and revive book nothing: a later panel starts afresh.
class ResultPanel : public layerWithEvent, public LayerHost {
public:
    /// A screen that was opened on top has closed; there is no way back to the battle.
    void removeLayer() override;

protected:
    ResultPanel(MainScene& scene, Outcome outcome, int backdrop, const char* layout);

    bool isWin() const { return outcome_ == Outcome::win; }
    bool isPause() const { return outcome_ == Outcome::pause; }

    /// The battle's own gold, or for a win that of the stage or floor `number`.
    void showGold(int number);
    void rollDrops(dropRoll diamonds, dropRoll keys);
    void showLevel(Amount gained, int riseZ);
    void offerShare(ShareKind kind, int number) const;
    /// After a decided battle beyond the first `adFree` stages or floors.
    void advertise(int number, int adFree);
    void recordBestScore() const;

    /// Wires a button that books the battle and leaves. Only the first such tap of a panel does anything.
    void wireLeaving(std::string_view button, std::function<void()> leave);
    void openOnTop(const std::string& layer, LayerArg arg = {});

    MainScene& scene_;
    const Outcome outcome_;
    const Widget& gui_;

private:
    void onEnterTransitionFinish() final;
    /// Fills in and wires what is the mode's own.
    virtual void build() = 0;
    /// Books what is the mode's own; the player's level has been raised by then.
    virtual void bookOwnRewards() = 0;

    void showOutcome();
    void offerRevive();
    void accountData();

    const Amount score_;
    Bundle spoils_;
    PlayerLevel level_;
    bool isBooked_ = false;
};

}  // namespace game
