#include "battle/result/Panels.h"

namespace game {

std::unique_ptr<Node> createPanel(MainScene&, Outcome) {
    return std::make_unique<Node>();
}

}  // namespace game
