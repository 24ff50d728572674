#pragma once

#include "runtime/ui/layerWithEvent.h"

namespace game {

/// The collection: a row for each race and a column for each attack type. A cell lists its soldiers, bosses and
/// castles, owned or not.
class figureLayer : public layerWithEvent {
public:
    figureLayer();

protected:
    void onEnterTransitionFinish() override;

private:
    void addCell(const Node& placeholder, int race, int type);
};

}  // namespace game
