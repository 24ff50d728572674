/*
 * Builds the motion of the result panels out of actions that run on the nodes themselves, so a
 * call returns at once and the show plays on by itself. Pieces made only for the show, such as
 * confetti and sparkles, remove themselves when their part is over.
 */
#include "battle/result/Flourishes.h"

#include <array>
#include <cmath>

#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "runtime/platform/Sound.h"

namespace game {
namespace {

constexpr int kConfettiPieces = 70;
constexpr std::array<Color, 5> kConfettiColors{
    {{255, 232, 138}, {127, 243, 255}, {239, 106, 90}, {142, 240, 138}, {255, 247, 224}}};
constexpr double kFirstStarDelay = 0.45;
constexpr double kStarInterval = 0.3;
constexpr double kCardInterval = 0.06;

/// From 0 to 1, evenly scattered over the pieces for an irrational `stride`. It leaves the game's dice alone.
double scatter(int piece, double stride) {
    // Keeps the fraction of the product: piece 2 with the root of 2 gives about 0.83. The same
    // piece gets the same value each time.
    return std::fmod(piece * stride, 1.0);
}

void popIn(Node& node, double wait, double seconds) {
    // Read before the node is shrunk, so that it springs back to the size it had and not to a
    // fixed one.
    const Vec2 scale = node.scale();
    node.setScale(0);
    node.run(sequence(delay(wait), scaleTo(seconds, scale, Ease::backOut)));
}

/// Each piece is shot up from the middle, and flutters down past the screen's edge.
void throwConfetti(Node& origin) {
    for (int piece = 1; piece <= kConfettiPieces; ++piece) {
        // Runs from -0.5 to 0.5, so that pieces fly to both sides of the origin.
        const double across = scatter(piece, std::sqrt(2.0)) - 0.5;
        const double lift = scatter(piece, std::sqrt(3.0));
        const double pace = scatter(piece, std::sqrt(7.0));
        // Between 0.15 and 0.35 seconds, so that the pieces do not flutter in step.
        const double flipSeconds = 0.15 + 0.2 * lift;

        auto& paper = origin.add<Sprite>("confetti.png");
        paper.setColor(kConfettiColors[piece % kConfettiColors.size()]);
        // Turning, fluttering and travel run side by side. The first two have no end; the travel
        // has, and its removeSelf takes the piece away with them.
        paper.run(repeatForever(rotateBy(1, 500 * across + 90)));
        paper.run(repeatForever(sequence(scaleTo(flipSeconds, {1, 0.15}), scaleTo(flipSeconds, 1))));
        paper.run(sequence(moveBy(0.4 + 0.3 * pace, {across * screenSize().width, 220 * lift - 70}, Ease::out),
                           moveBy(2 + 2 * pace, {160 * across, -screenSize().height - 100}, Ease::in), removeSelf()));
    }
}

void sparkle(Node& node, double scale) {
    auto& light = node.add<Sprite>("light_sparkle.png");
    light.setPosition(node.size().center());
    light.run(sequence(spawn(scaleTo(0.5, scale, Ease::out), rotateBy(0.5, 90), fadeOut(0.5)), removeSelf()));
}

}  // namespace

void celebrate(const Node& gui) {
    GAME_OS::playSFXByConf("victory");
    spin(gui.get("center/rays"));
    popIn(gui.get("center/win/crest"), 0, 0.45);
    throwConfetti(gui.get("center/win/confetti"));
}

void stampStars(Node& row) {
    for (int number = 1; Node* star = row.find(fmt::format("star{}/fill", number)); ++number) {
        // Stops at the first star left hidden, so the earned ones must come first in the row.
        if (!star->isVisible()) return;
        star->setScale(3);
        star->setOpacity(0);
        // The third star waits 0.45 + 2 * 0.3 = 1.05 seconds. It starts large and unseen, and
        // shrinks to its size as it fades in.
        star->run(sequence(delay(kFirstStarDelay + (number - 1) * kStarInterval),
                           spawn(scaleTo(0.2, 1, Ease::in), fadeIn(0.2)), call([star] {
                               GAME_OS::playSFXByConf("task_reward");
                               sparkle(*star, 4);
                           })));
    }
}

void dealIn(Node& card, int number) {
    // Card 1 waits 0.06 seconds and card 5 waits 0.3, so a row opens from its first card on.
    popIn(card, number * kCardInterval, 0.25);
}

void lowerIn(Node& node) {
    constexpr Vec2 kDrop{0, -40};
    // Subtracting the drop lifts the node by 40, and the move by the same drop then brings it back
    // exactly to where it was.
    node.setPosition(node.position() - kDrop);
    node.setOpacity(0);
    node.run(spawn(moveBy(0.8, kDrop, Ease::out), fadeIn(0.6)));
}

void twinkle(Node& icon) {
    // The timer belongs to the icon that it refers to, and so goes with it.
    icon.every(1, [&icon] { sparkle(icon, 2); });
}

void spin(Node& rays) {
    rays.setVisible(true);
    rays.run(repeatForever(rotateBy(1, 14)));
}

}  // namespace game
