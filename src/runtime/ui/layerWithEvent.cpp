/*
 * Gives derived layers the size of the screen and one way to close, in which the parent may have
 * the say.
 */
#include "runtime/ui/layerWithEvent.h"

#include "engine/scene/Director.h"
#include "runtime/platform/Sound.h"
#include "runtime/ui/Widgets.h"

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

void layerWithEvent::wireClose(const Node& gui, std::string_view button) {
    onTap(gui, button, [this] {
        // Nothing after this call uses the layer, which may be gone by then.
        closeLayer();
        GAME_OS::playSFXByConf("close");
    });
}

}  // namespace game
