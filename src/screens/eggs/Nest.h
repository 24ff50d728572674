#pragma once

#include "runtime/effects/KeyframeEffect.h"
#include "runtime/ui/NodeScript.h"
#include "screens/eggs/Lottery.h"

namespace game {

/// The show in the middle of the egg screen: an egg that waits, its burst, and the card of what was inside. It is the
/// script of the layout's group "center", and only shows; the draw itself is settled before the shell breaks.
class Nest : public NodeScript {
public:
    void init() override;

    /// Clears the last outcome and lays an egg of that kind, in place of one that is waiting.
    void createEgg(const EggRow& egg);
    bool holdsEgg() const { return static_cast<bool>(eggInst_); }

    struct HatchEvents {
        std::function<void()> blastEnded;
        std::function<void()> raysEnded;
    };
    /// Bursts the waiting egg over the card of its prize.
    void hatch(const EggRow& egg, const eggPrize& prize, HatchEvents events);

private:
    /// Puts a node on the capture spot, or that far above it.
    template <class T>
    T& place(std::unique_ptr<T> node, int z, double height = 0);

    void showPrize(const eggPrize& prize);
    void showTypeLine(bool shown);

    Handle<KeyframeEffect> eggInst_;
    Handle<Node> arrow_;
    Handle<Node> card_;
};

}  // namespace game
