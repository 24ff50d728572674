#include "screens/Registration.h"

#include "runtime/app/MyApp.h"
#include "runtime/ui/Layers.h"
#include "screens/bounties/wantedLayer.h"
#include "screens/help/creditLayer.h"
#include "screens/help/helpLayer.h"
#include "screens/help/setLayer.h"
#include "screens/hub/worldScene.h"
#include "screens/title/billScene.h"

namespace game {

void registerScreens() {
    registerView<billScene>("billScene");
    registerLayer<creditLayer>("creditLayer");
    registerView<worldScene>("worldScene");
    registerLayer<helpLayer>("helpLayer");
    registerLayer<setLayer>("setLayer");
    registerLayer<wantedLayer>("wantedLayer");
}

}  // namespace game
