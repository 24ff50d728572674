#include "native/MyOSSet.h"

#include "engine/anim/Armature.h"
#include "engine/storage/Checksum.h"

namespace game {

std::string MyOSSet::quilSaveData(std::string_view text) {
    return engine::withChecksum(text);
}

std::optional<std::string> MyOSSet::quilParseData(std::string_view stored) {
    return stored.empty() ? "" : engine::verifyChecksum(stored);
}

engine::Vec2 MyOSSet::getArmaComponentPt(const engine::Armature& armature, std::string_view boneName) {
    return armature.bonePosition(boneName);
}

double MyOSSet::getArmaComponentAngle(const engine::Armature& armature, std::string_view boneName) {
    return armature.boneAngle(boneName);
}

}  // namespace game
