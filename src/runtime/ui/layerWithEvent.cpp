#include "runtime/ui/layerWithEvent.h"

#include "engine/scene/Director.h"

namespace game {

layerWithEvent::layerWithEvent() {
    setSize(screenSize());
}

void layerWithEvent::closeLayer() {
    if (auto* host = dynamic_cast<LayerHost*>(parent()))
        host->removeLayer();
    else
        removeFromParent();
}

}  // namespace game
