#include "screens/Registration.h"

#include "runtime/app/MyApp.h"
#include "screens/hub/worldScene.h"
#include "screens/title/billScene.h"

namespace game {

void registerScreens() {
    registerView<billScene>("billScene");
    registerView<worldScene>("worldScene");
}

}  // namespace game
