/*
 * Turns sound names into file paths and hands them to the audio engine, reading the player's
 * switches at the moment of each play. Cues are first looked up in a config table and then take
 * the same way as plain names. The last music name lives in the platform bridge, which is how
 * playBGM can resume it without being given one.
 */
#include "runtime/platform/Sound.h"

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "runtime/platform/PlatformBridge.h"
#include "runtime/state/PlayerState.h"
#include "runtime/tables/EffectRows.h"
#include "runtime/tables/UnitRows.h"

namespace game::GAME_OS {

std::string BGMPATH(std::string_view name) {
    return fmt::format("{}audio/bgm/{}.m4a", targetPlatform() == Platform::android ? "res/" : "", name);
}

std::string SFXPATH(std::string_view name) {
    return fmt::format("audio/sfx/{}.m4a", name);
}

void playSFX(std::string_view name) {
    if (player().g_AudioFlag == Switch::ON && !name.empty()) audio().playEffect(SFXPATH(name));
}

void playSFXByConf(std::string_view cue) {
    playSFX(audioRow(cue).name);
}

void playBGM(std::string_view name) {
    std::string& music = PlatformBridge::current().lastMusic;
    // Stored before the switch is read, so music asked for while it is off starts at the next call
    // made with it on.
    if (!name.empty()) music = name;
    if (player().g_bgmFlag == Switch::OFF) return audio().stopMusic();
    if (!music.empty()) audio().playMusic(BGMPATH(music));
}

void preLoadEffct() {
    const auto preload = [](std::string_view name) {
        if (!name.empty()) audio().preloadEffect(SFXPATH(name));
    };
    // Preloading ignores the sound switch and skips empty names.
    for (const AudioRow& cue : retConfData<AudioRow>()) preload(cue.name);
    for (const SoldierRow& unit : retConfData<SoldierRow>())
        for (const std::string& name : {unit.sfx.atk, unit.sfx.hurt, unit.sfx.sk}) preload(name);
    for (const ItemSkillRow& skill : retConfData<ItemSkillRow>()) preload(skill.sfx);
    for (const CastleSkillRow& skill : retConfData<CastleSkillRow>()) preload(skill.sfx);
}

}  // namespace game::GAME_OS
