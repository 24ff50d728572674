#pragma once

#include "engine/render/Sprite.h"
#include "runtime/UsingEngine.h"

namespace game {

struct armaConfLayer;

/// A sprite effect from the table "arma_conf": one sprite for each layer, each walking through its own timed steps. A
/// one-shot effect removes itself when its first layer ends; a looping one runs until its owner removes it.
///
/// Hundreds run in a fight, so an effect builds no actions. It plays the table's parsed steps where they lie.
class KeyframeEffect : public Node {
public:
    /// Called each time that the first layer ends. It may remove the effect.
    using Callback = std::function<void(KeyframeEffect&)>;

    /// The sheet that holds its frames must be loaded. A name without rows gives an empty effect that stays.
    explicit KeyframeEffect(std::string_view name, Callback onEnd = {});

protected:
    void update(double dt) override;

private:
    /// What the steps change of a sprite.
    struct Pose {
        Vec2 position, scale;
        double rotation = 0, opacity = 0;
        Color color;
    };

    class Layer {
    public:
        Layer(const armaConfLayer& row, Sprite& sprite);

        /// Plays on by that many frames, or to its end. Gives whether it has just reached its end.
        bool advance(double frames);
        /// Returns to the start values, keeping the time by which it overran its end.
        void rewind();

    private:
        void beginStep();
        void show(double share);

        const armaConfLayer* row_;
        Sprite* sprite_;
        std::size_t step_ = 0;
        double elapsed_ = 0;  ///< Frames into the step.
        Pose from_{};
    };

    std::vector<Layer> layers_;
    Callback onEnd_;
    bool isLoop_ = false;
    double fps_ = 0;
};

/// Adds a running effect to the parent.
KeyframeEffect& createArmaConfig(std::string_view name, Node& parent, KeyframeEffect::Callback callback = {});

}  // namespace game
