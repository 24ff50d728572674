// Feeds arbitrary bytes to everything that reads a save: the store's file, the record inside it, the older form of
// the record and its migration, and the state that they settle into. The first byte picks where the bytes go, so
// that the checksums in the way do not keep the fuzzer from the readers behind them.

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/storage/Checksum.h"
#include "engine/storage/KeyValueStore.h"
#include "native/MyOSSet.h"
#include "runtime/state/PlayerState.h"
#include "runtime/state/SaveRecord.h"
#include "runtime/state/TableText.h"
#include "support/ScratchFolder.h"

namespace {

enum class Target : std::uint8_t { file, checkedFile, record, olderForm, table };
constexpr int kTargets = 5;

const std::filesystem::path& home() {
    static const game::ScratchFolder folder("karnvolt-fuzz");
    return folder.path();
}

void load(const std::string& content) {
    std::filesystem::remove_all(home());
    std::filesystem::create_directories(home());
    std::ofstream(home() / "store", std::ios::binary) << content;
    engine::KeyValueStore store(home());
    game::loadData(store);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const auto target = static_cast<Target>(data[0] % kTargets);
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (target) {
        case Target::file: load(bytes); break;
        case Target::checkedFile: load(engine::withChecksum(bytes)); break;
        case Target::record: {
            const nlohmann::json values{{"data", game::MyOSSet::quilSaveData(bytes)}};
            load(engine::withChecksum(values.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)));
            break;
        }
        case Target::olderForm: {
            // Older records: "key=value" lines, each value in the table text form.
            nlohmann::json values{{"lv", "3"}};
            std::size_t start = 0;
            while (start < bytes.size()) {
                const std::size_t end = std::min(bytes.find('\n', start), bytes.size());
                const std::string line = bytes.substr(start, end - start);
                const std::size_t equals = line.find('=');
                if (equals != std::string::npos) values[line.substr(0, equals)] = line.substr(equals + 1);
                start = end + 1;
            }
            load(engine::withChecksum(values.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)));
            break;
        }
        case Target::table:
            if (const auto table = game::stringConvertTable(bytes)) (void)game::tableConvertString(*table);
            break;
    }
    return 0;
}
