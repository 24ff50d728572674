#pragma once

#include <map>

#include "engine/ui/Widget.h"
#include "runtime/tables/Currency.h"
#include "runtime/ui/EventManageSystem.h"
#include "runtime/ui/layerWithEvent.h"

namespace game {

/// The bounty board: a poster for each currency, which opens the list of the bounties that pay in it, over the number
/// of levels claimed so far. Numbers and badges follow `updateAttr`.
class wantedLayer : public layerWithEvent {
public:
    wantedLayer();

    void eventListener(RefreshEvent name);

protected:
    void onEnterTransitionFinish() override;

private:
    void hangPoster(const Node& place, Currency currency);
    void refresh();

    Handle<Widget> gui_;
    std::map<Currency, Handle<Widget>> mainTaskList_;
};

}  // namespace game
