/*
 * Puts looping frame animations on the world map. The constructor walks the battle-node table,
 * keeps the rows whose ID appears in kAmbiences, and starts an endlessly repeating sprite for each
 * at the row's position and scale.
 */
#include "screens/hub/worldEffctLayer.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"
#include "runtime/effects/FrameAnimations.h"
#include "runtime/tables/StageRows.h"

namespace game {
namespace {

constexpr double kFps = 8;

struct Ambience {
    std::string_view ID;
    int firstFrame, lastFrame;
};
constexpr std::array<Ambience, 3> kAmbiences{{{"bg0001", 301, 306}, {"bg0002", 311, 318}, {"bg0003", 321, 328}}};

// Both ends of the range count: "bg0001" takes frames 301 to 306, six in all.
FrameList framesOf(const Ambience& ambience) {
    FrameList list{.name = std::string(ambience.ID), .sheet = "gui/packer_ui", .prefix = "bl", .fps = kFps};
    for (int frame = ambience.firstFrame; frame <= ambience.lastFrame; ++frame)
        list.frames.push_back(std::to_string(frame));
    return list;
}

}  // namespace

worldEffctLayer::worldEffctLayer() {
    setName("worldEffctLayer");
    for (const BattleNodeRow& row : retConfData<BattleNodeRow>()) {
        const auto ambience = std::ranges::find(kAmbiences, row.ID, &Ambience::ID);
        if (ambience == kAmbiences.end()) continue;
        // The callback keeps a reference to the row, so the table's rows must stay in place until
        // the animation arrives.
        createAnim(*this, framesOf(*ambience), [this, &row](Action animation) {
            auto& sprite = add<Sprite>();
            sprite.setPosition(row.position());
            sprite.setScale(row.scale);
            sprite.run(repeatForever(std::move(animation)));
        });
    }
}

}  // namespace game
