#include "native/MyOSSet.h"

#include "engine/storage/Checksum.h"

namespace game {

std::string MyOSSet::quilSaveData(std::string_view text) {
    return engine::withChecksum(text);
}

std::optional<std::string> MyOSSet::quilParseData(std::string_view stored) {
    return stored.empty() ? "" : engine::verifyChecksum(stored);
}

}  // namespace game
