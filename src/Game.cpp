/*
 * Settles how much of the design space a window shows and carries out the start-up in its needed
 * order. Search paths and the translate hook are in place before anything is loaded, and views,
 * battle, skills and screens are registered by name before "billScene" is run by name. Player
 * state is emptied ahead of loadData, so the reset cannot wipe what the load brings in.
 */
#include "Game.h"

#include "battle/Registration.h"
#include "engine/base/Random.h"
#include "engine/render/Assets.h"
#include "engine/storage/Resources.h"
#include "engine/ui/LayoutReader.h"
#include "runtime/app/Closing.h"
#include "runtime/app/SceneSwitch.h"
#include "runtime/state/PlayerState.h"
#include "runtime/state/SaveRecord.h"
#include "runtime/tables/Language.h"
#include "runtime/ui/LastingNotices.h"
#include "screens/Registration.h"
#include "skills/Registration.h"

namespace game {

Size visibleDesignSize(PixelSize window) {
    constexpr Size kDesign{960, 640};
    constexpr double kWidestFixedWidth = 1.34;
    constexpr double kTallestScenery = 800;
    const double width = window.width;
    const double height = window.height;
    // A 1280 x 720 window has the ratio 1.78 and gives about 1138 x 640. One of 768 x 1024 has
    // 0.75, and its height of 1280 is cut to 800.
    if (width / height <= kWidestFixedWidth)
        return {kDesign.width, std::min(kDesign.width * height / width, kTallestScenery)};
    return {kDesign.height * width / height, kDesign.height};
}

Game::Game(Options options) : engine_({"Karnvolt", "karnvolt", visibleDesignSize}, std::move(options)) {
    addSearchPath("src/");
    addSearchPath("res/");
    layouts().translate = [](const std::string& key) { return getLanguageText(key); };
    engine_.onClose = closeGame;
    for (const char* sheet : {"gui/packer_ui", "gui/heads"}) assets().pinSheet(sheet);

    registerView<transitionScene>("transitionScene");
    registerBattle();
    registerSkills();
    registerScreens();

    player() = {};
    forgetLastingNotices();
    rng().seed(static_cast<std::uint64_t>(engine_.clockSeconds()));
    loadData();
    MyApp().run("billScene");
    tellOfRecovery();
}

}  // namespace game
