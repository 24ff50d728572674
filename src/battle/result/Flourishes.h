#pragma once

#include "engine/scene/Node.h"
#include "runtime/UsingEngine.h"

/// The motion of the result panels. All of it is show: texts and buttons hold and work from the first frame.
namespace game {

/// Fanfare, turning rays, a crest that springs open and a shower of confetti, on the layout of a panel.
void celebrate(const Node& gui);
/// Stamps the earned stars of a `drawStar` row in, one after another.
void stampStars(Node& row);
/// Pops up the card that comes as that number in a row, from 1.
void dealIn(Node& card, int number);
/// Lets the node sink slowly into its place.
void lowerIn(Node& node);
void twinkle(Node& icon);
void spin(Node& rays);

}  // namespace game
