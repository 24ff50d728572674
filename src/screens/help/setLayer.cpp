/*
 * Drives the settings panel from one table: a row names a button and its label and gives a
 * function to read the setting and one to flip it. wireSwitch draws the current position and, on
 * release, flips, saves and draws again. The state lives in the player record and not in the
 * buttons, so the reader function decides what is shown.
 */
#include "screens/help/setLayer.h"

#include "runtime/platform/Sound.h"
#include "runtime/state/PlayerState.h"
#include "runtime/state/SaveRecord.h"
#include "runtime/ui/Widgets.h"

namespace game {
namespace {

constexpr double kSettingsMaskAlpha = 200;

struct Setting {
    std::string_view button;
    std::string_view nameKey;
    bool (*isOn)();
    void (*flip)();
};

// The member pointer is a template argument, so an instance is a plain function that fits the
// pointers in Setting.
template <Switch PlayerState::*flag>
bool isOn() {
    return player().*flag == Switch::ON;
}

template <Switch PlayerState::*flag>
void flip() {
    player().*flag = toggled(player().*flag);
}

// The flag means closed, so the switch reads it inverted: false shows as on.
bool showsWarning() {
    return !player().g_warning_arrow_close_flag;
}

void flipWarning() {
    player().g_warning_arrow_close_flag = !player().g_warning_arrow_close_flag;
}

void flipMusic() {
    // The flag changes first, so playBGM runs under the new setting.
    flip<&PlayerState::g_bgmFlag>();
    GAME_OS::playBGM();
}

constexpr Setting kSettings[] = {
    {"center/btn_bgm", "music", isOn<&PlayerState::g_bgmFlag>, flipMusic},
    {"center/btn_sfx", "set_sfx", isOn<&PlayerState::g_AudioFlag>, flip<&PlayerState::g_AudioFlag>},
    {"center/btn_warn", "set_warn", showsWarning, flipWarning},
    {"center/btn_mission", "set_mission", isOn<&PlayerState::g_missionFlag>, flip<&PlayerState::g_missionFlag>},
};

void showPosition(Button& button, bool on) {
    button.setFrames(on ? "yn50.png" : "yn00.png", "", "");
    button.get<Image>("lever").setFrame(on ? "switch_on.png" : "switch_off.png");
}

void wireSwitch(Button& button, const Setting& setting) {
    setTextByKey(button, "name", setting.nameKey);
    showPosition(button, setting.isOn());
    guiEvent(button, {.ended = [&button, setting] {
                 setting.flip();
                 SaveData();
                 showPosition(button, setting.isOn());
             }});
}

}  // namespace

setLayer::setLayer() {
    setLayerMask(*this, kSettingsMaskAlpha);
}

void setLayer::onEnterTransitionFinish() {
    const Widget& gui = addChild(loadLayout("gui/set"));
    onTap(gui, "center/close", [this] { removeFromParent(); });
    for (const Setting& setting : kSettings) wireSwitch(gui.get<Button>(setting.button), setting);
}

}  // namespace game
