/*
 * Ties "MainScene" to its class as a view and "guideDesLayer" to its class as a layer.
 */
#include "battle/Registration.h"

#include "battle/scene/MainScene.h"
#include "battle/tutorial/guideDesLayer.h"
#include "runtime/app/MyApp.h"
#include "runtime/ui/Layers.h"

namespace game {

void registerBattle() {
    registerView<MainScene>("MainScene");
    registerLayer<guideDesLayer>("guideDesLayer");
}

}  // namespace game
