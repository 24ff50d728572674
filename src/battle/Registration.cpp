#include "battle/Registration.h"

#include "battle/scene/MainScene.h"
#include "runtime/app/MyApp.h"

namespace game {

void registerBattle() {
    registerView<MainScene>("MainScene");
}

}  // namespace game
