/*
 * Shows the title screen, lets the player switch language in place, and passes on to the world
 * scene or the opening story. setLanguage is the one spot that applies a language, both on entry
 * with the stored one and after a pick from the list. The guide arrow moves along with these
 * steps: to the language button, into the open list, then to the enter button. Its handle may be
 * empty throughout, so every use tests it first.
 */
#include "screens/title/billScene.h"

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/text/Typesetter.h"
#include "engine/ui/LayoutReader.h"
#include "runtime/app/SceneSwitch.h"
#include "runtime/platform/GameOS.h"
#include "runtime/platform/Sound.h"
#include "runtime/state/PlayerState.h"
#include "runtime/state/SaveRecord.h"
#include "runtime/tables/MenuRows.h"
#include "runtime/ui/Layers.h"
#include "runtime/ui/TouchMask.h"
#include "runtime/ui/Widgets.h"

namespace game {
namespace {

constexpr double kMusicVolume = 0.6;
constexpr double kArrowDelay = 0.1;
constexpr double kArrowScale = 0.7;
constexpr Vec2 kArrowOffset{0, 40};

constexpr int kArrowZ = 2;
constexpr int kStoryZ = 2;
constexpr int kCreditsZ = 3;

constexpr std::string_view kLanguageButton = "right_down/lan/btn_lan";
constexpr std::string_view kEnterButton = "right_down/lan/btn_enter";
constexpr std::string_view kLanguageList = "center/lan";
constexpr std::string_view kButtonCue = "hall_round_btn";

/// The typesetter needs the language only where one script has local forms, as the Han characters have.
std::string languageTag(const std::string& mark) {
    static const std::map<std::string, std::string> kTags{
        {"cn", "zh-CN"}, {"big5", "zh-TW"}, {"jp", "ja"}, {"kor", "ko"}};
    return kTags.contains(mark) ? kTags.at(mark) : "en";
}

}  // namespace

billScene::billScene() {
    showBg({.delegate = *this, .name = "other/hbbg1.jpg"});
    audio().setMusicVolume(kMusicVolume);
}

void billScene::onEnterTransitionFinish() {
    GAME_OS::playBGM("bgm0");
    gui_ = addChild(loadLayout("gui/bill"));

    if (GAME_OS::getPlatform() != Platform::ios && GAME_OS::kHasChannelSdk) {
        gui_->get("right_top").setVisible(true);
        onTap(*gui_, "right_top/close", [] { GAME_OS::gameSDK().exitToAdvertise(); });
    }
    setLanguage(languageRow(player().game_language_id));
    // g_lan_guide is set once the player has entered after a guided pick; from then on no arrow is
    // made.
    if (!player().g_lan_guide) {
        after(kArrowDelay, [this] {
            // The player can tap enter within the 0.1 s delay, and the arrow would then come up
            // after the title has been left.
            if (hasEntered_) return;
            guideArrow_ = add<arrowEffect>(
                arrowArgs{.pos = above(kLanguageButton), .z = kArrowZ, .sca = kArrowScale, .flipY = true});
        });
    }

    onTap(*gui_, kLanguageButton, [this] { toggleLanguageList(); });
    onTap(*gui_, kEnterButton, [this] { enterGame(); });
    onTap(*gui_, "left_down/credit", [this] {
        addChild(createLayer("creditLayer"), kCreditsZ);
        GAME_OS::playSFXByConf(kButtonCue);
    });
    setTouchEventMask(false);
}

void billScene::setLanguage(const LanguageRow& language) {
    player().game_language_id = language.ID;
    player().game_language = language.mark;
    typesetter().setLanguage(languageTag(language.mark));

    setText(*gui_, "right_down/lan/name", language.name);
    setTextByKey(*gui_, "left_down/credit/name", "credit");
    // The picture is found by the language's mark: "jp" loads lan_title/title_jp.png, so each
    // language in the table needs a file of that name.
    ChangeTexture(gui_->get<Image>("left_top/title"), "lan_title/title_" + language.mark + ".png", TextureFrom::file);
    gui_->get("right_down/warning").setVisible(language.mark == "cn");
}

void billScene::toggleLanguageList() {
    Node& list = gui_->get(kLanguageList);
    const bool opens = !list.isVisible();
    list.setVisible(opens);
    // The entries are built on the first toggle only. Later toggles just flip the list's
    // visibility.
    if (!std::exchange(isLoadLanguage_, true)) loadLanguageGui();
    // Closing the list without a pick sends the arrow back to the language button.
    moveGuideArrow(opens ? gui_->get("center/guide_pt").screenPosition() : above(kLanguageButton));
    GAME_OS::playSFXByConf(kButtonCue);
}

void billScene::loadLanguageGui() {
    const Node& list = gui_->get(kLanguageList);
    int place = 0;
    // Each tap handler keeps a reference to its table row, so the table has to outlive this scene.
    // Places count from pt_1, and the layout needs one for every row.
    for (const LanguageRow& language : retConfData<LanguageRow>()) {
        const Widget& entry = replaceWidget(list.get("pt_" + std::to_string(++place)), loadLayout("gui/node_lan"));
        setText(entry, "lan/value", language.name);
        onTap(entry, "lan", [this, &language] { pickLanguage(language); });
    }
}

void billScene::pickLanguage(const LanguageRow& language) {
    gui_->get(kLanguageList).setVisible(false);
    setLanguage(language);
    // Only a pick made while the arrow is up counts as guided. A pick before it appears leaves the
    // flag false, and the arrow still comes up.
    if (guideArrow_) readyFlag_ = true;
    moveGuideArrow(above(kEnterButton));
}

void billScene::enterGame() {
    GAME_OS::playSFXByConf(kButtonCue);
    if (guideArrow_) {
        guideArrow_->removeFromParent();
        // Entering without a pick removes the arrow but leaves g_lan_guide as it was, so the guide
        // returns next time. The flag is set ahead of SaveData so that it is part of what is
        // saved.
        if (readyFlag_) player().g_lan_guide = true;
    }
    SaveData();
    hasEntered_ = true;

    if (player().g_enter_again)
        GAME_OS::switchScene("worldScene");
    else
        addChild(createLayer("guideDesLayer"), kStoryZ);
}

Vec2 billScene::above(std::string_view button) const {
    return gui_->get(button).screenPosition() + kArrowOffset;
}

void billScene::moveGuideArrow(Vec2 point) {
    if (guideArrow_) guideArrow_->changePos(point);
}

}  // namespace game
