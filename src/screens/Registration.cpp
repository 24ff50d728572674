/*
 * Ties the class of each screen to a string, so that a screen can be opened by its name without
 * the caller including its header.
 */
#include "screens/Registration.h"

#include "runtime/app/MyApp.h"
#include "runtime/ui/Layers.h"
#include "screens/bounties/wantedLayer.h"
#include "screens/eggs/captureLayer.h"
#include "screens/eggs/figureLayer.h"
#include "screens/help/creditLayer.h"
#include "screens/help/helpLayer.h"
#include "screens/help/setLayer.h"
#include "screens/hub/worldScene.h"
#include "screens/store/adsLayer.h"
#include "screens/store/giftLayer.h"
#include "screens/store/shopLayer.h"
#include "screens/team/assistLayer.h"
#include "screens/team/endlessLayer.h"
#include "screens/team/enterStageLayer.h"
#include "screens/team/teamLayer.h"
#include "screens/title/billScene.h"
#include "screens/units/headNodeScript.h"

namespace game {

// Has to run before any of these screens is asked for by name. The names are plain strings that
// the compiler does not compare with their users, so a renamed entry needs the same change
// wherever it is opened.
void registerScreens() {
    // A portrait card gets its behaviour through this callback, which hands the arguments on to a
    // script on the card.
    registerPortraitScript([](Node& card, PortraitArgs args) { addScript<headNodeScript>(card, std::move(args)); });
    registerLayer<assistLayer>("assistLayer");
    registerView<billScene>("billScene");
    registerLayer<captureLayer>("captureLayer");
    registerLayer<figureLayer>("figureLayer");
    registerLayer<creditLayer>("creditLayer");
    registerView<worldScene>("worldScene");
    registerLayer<endlessLayer>("endlessLayer");
    registerLayer<enterStageLayer>("enterStageLayer");
    registerLayer<teamLayer>("teamLayer");
    registerLayer<helpLayer>("helpLayer");
    registerLayer<adsLayer>("adsLayer");
    registerLayer<giftLayer>("giftLayer");
    registerLayer<shopLayer>("shopLayer");
    registerLayer<setLayer>("setLayer");
    registerLayer<wantedLayer>("wantedLayer");
}

}  // namespace game
