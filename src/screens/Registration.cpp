#include "screens/Registration.h"

#include "runtime/app/MyApp.h"

namespace game {

void registerScreens() {
    registerView<Node>("billScene");
}

}  // namespace game
