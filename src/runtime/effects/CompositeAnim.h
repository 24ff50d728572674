#pragma once

#include "engine/scene/Node.h"
#include "runtime/UsingEngine.h"
#include "runtime/tables/EffectRows.h"

namespace game {

/// Still pictures and looping frame animations, laid out by a table as one piece. The sheet of the pictures must be
/// loaded.
class CompositeAnim : public Node {
public:
    explicit CompositeAnim(const Table<compositeLayer>& pieces);

    /// Once set, each looping piece leaves at the end of its loop.
    bool isReadyKill = false;

private:
    void loopOn(Node& sprite, const compositeLayer& piece);
};

/// `createCompositeAnim(retConfData<compositeLayer>())` is the tide.
inline std::unique_ptr<CompositeAnim> createCompositeAnim(const Table<compositeLayer>& pieces) {
    return std::make_unique<CompositeAnim>(pieces);
}

}  // namespace game
