#pragma once

#include "battle/scene/MainScene.h"
#include "engine/render/Sprite.h"

namespace game {

/// Walks the player through the tutorial battle. Each step explains one control, points at it and lets touches reach
/// nothing else; the control itself reports that it was used. The guide only listens and steers.
class guideLayer : public Node {
public:
    explicit guideLayer(MainScene& scene);

private:
    void update(double dt) override;
    void NodeEventListener(BattleEvent event);

    void beginStep(GuideStep step);
    void endStep();
    /// Hands the whole HUD to the player, with those words.
    void letGo(std::string_view key);
    void stopPointing();
    void say(std::string_view key) const;
    void pointAt(Vec2 point, Size opening);
    void markField();
    void arrowMoveAnim(Vec2 target, double side);

    MainScene& scene_;
    Sprite& arrow_;
    Handle<Sprite> ring_;
    bool steersView_ = false;
};

}  // namespace game
