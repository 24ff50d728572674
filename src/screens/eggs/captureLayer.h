#pragma once

#include "engine/ui/Widget.h"
#include "runtime/tables/MenuRows.h"
#include "runtime/ui/EventManageSystem.h"
#include "runtime/ui/layerWithEvent.h"

namespace game {

class Nest;

/// The egg screen: the player picks one of four eggs, taps it in the nest, and gets a unit or experience for one.
/// Payment and prize are booked and saved at that tap, so nothing that happens during the hatch can lose either.
class captureLayer : public layerWithEvent {
public:
    captureLayer();

    void eventListener(RefreshEvent name);

protected:
    void onEnterTransitionFinish() override;

private:
    void addOffer(const EggRow& egg, const Node& placeholder);
    Widget& offerOf(const EggRow& egg) const;
    void updatePayWidget(const EggRow& egg);
    void showOffers(bool shown);
    void showCurrencies();

    void choose(const EggRow& egg);
    void openContents(const EggRow& egg);
    void capture();
    void offerShare();

    Handle<Widget> gui_;
    Handle<Nest> nest_;
    Handle<Node> firstGuideArrow_;
    const EggRow* chosen_ = nullptr;
    std::optional<std::string> shareName_;  ///< The new unit on show.
};

}  // namespace game
