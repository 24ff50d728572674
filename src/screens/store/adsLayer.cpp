/*
 * Shows one advert as a poster that slides up from below the screen and back down. The constructor
 * takes the next row of the rotation, fills in the layout, wires the buttons and starts the slide.
 * Closing, downloading and paying to hide adverts all end in moveDown(), which raises isLeaving_
 * so that wire() drops later taps.
 */
#include "screens/store/adsLayer.h"

#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "runtime/state/PlayerState.h"
#include "runtime/state/SaveRecord.h"
#include "runtime/state/Wallet.h"
#include "runtime/tables/Table.h"
#include "runtime/ui/Dialogs.h"
#include "runtime/ui/Widgets.h"

namespace game {
namespace {

constexpr double kSlideSeconds = 0.5;
constexpr int kSlideTag = 1;
constexpr double kBobSeconds = 0.5;
constexpr Vec2 kBob{0, 10};

const AdsRow& takeNextAdvert() {
    std::vector<const AdsRow*> rotation;
    for (const AdsRow& row : retConfData<AdsRow>())
        if (row.mark) rotation.push_back(&row);
    if (rotation.empty()) fail("table {} has no row in the rotation", AdsRow::kTable);

    int& index = player().g_ads_index;
    // The index counts from 1 and is left one past the row just taken, so the wrap happens on the
    // next call. With three rows it gives 1, 2, 3, and the stored 4 turns back into 1 here. A
    // rotation that has become shorter is covered too.
    if (index > std::ssize(rotation)) index = 1;
    return *rotation.at(index++ - 1);
}

// Both moves aim at fixed points around the starting place, so the arrow cannot drift however long
// it repeats.
void bob(Node& arrow) {
    const Vec2 place = arrow.position();
    arrow.run(repeatForever(
        sequence(moveTo(kBobSeconds, place - kBob, Ease::inOut), moveTo(kBobSeconds, place + kBob, Ease::inOut))));
}

}  // namespace

adsLayer::adsLayer() : advert_(takeNextAdvert()), gui_(addChild(loadLayout("ads/ads.json"))), place_(gui_.position()) {
    // The second half of a double tap must not reach the panel that the leaving poster uncovers.
    setSolid(true);

    setText(gui_, "right_buttom/value", HIDE_ADS_COST);
    ChangeTexture(gui_.get<Image>("center/bg"), "ads/" + advert_.bg + ".jpg", TextureFrom::file);
    if (!advert_.localize)
        ChangeTexture(gui_.get<Image>("top/title"), "ads/" + advert_.title + ".png", TextureFrom::file);
    setText(gui_, "right_buttom/reward/value", fmt::format("+{}", DOWNLOAD_REWARD));
    gui_.get("right_buttom/reward").setVisible(!player().g_ads_reward_flag);

    wire("right_top/close", &adsLayer::moveDown);
    wire("right_buttom/download", &adsLayer::download);
    wire("right_buttom/buy", &adsLayer::offerToHide);
    bob(gui_.get("right_buttom/arrow"));
    moveUp();
}

void adsLayer::wire(std::string_view button, void (adsLayer::*action)()) {
    onTap(gui_, button, [this, action] {
        if (!isLeaving_) (this->*action)();
    });
}

void adsLayer::moveUp() {
    Node& close = gui_.get("right_top/close");
    // Hidden until the slide ends, so the poster cannot be closed with it on the way in.
    close.setVisible(false);
    gui_.setPosition(place_ - Vec2{0, screenSize().height});
    gui_.run(sequence(moveTo(kSlideSeconds, place_, Ease::out), call([&close] { close.setVisible(true); })), kSlideTag);
}

void adsLayer::moveDown() {
    isLeaving_ = true;
    gui_.restart(kSlideTag, sequence(moveBy(kSlideSeconds, {0, -screenSize().height}, Ease::in),
                                     call([this] { removeFromParent(); })));
}

void adsLayer::download() {
    moveDown();
    openUrl(advert_.url);
    // exchange() sets the flag and returns its old value, so a second download leaves here with no
    // reward and no save.
    if (std::exchange(player().g_ads_reward_flag, true)) return;
    earn(Currency::diamond, DOWNLOAD_REWARD);
    SaveData();
}

void adsLayer::offerToHide() {
    const auto hide = [this] {
        // The balance is tested when the player agrees, not when the tip opens. A failed payment
        // leaves both the flag and the poster as they were.
        if (!spend({Currency::diamond, HIDE_ADS_COST})) return pushErrorInfoTip({.par = *this, .key = "notEnough"});
        player().g_ads_hide_flag = true;
        SaveData();
        moveDown();
    };
    pushTip({.par = *this, .key = "hide_ads_tip", .data = {HIDE_ADS_COST}, .callback = hide});
}

}  // namespace game
