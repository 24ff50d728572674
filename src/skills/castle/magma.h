#pragma once

#include "engine/render/Sprite.h"
#include "runtime/UsingEngine.h"

namespace game {

/// A strip of lava that grows to the left from its position, lingers at full length, and fades away.
class magma : public Node {
public:
    /// It grows `speed` points a second, to `len` points.
    magma(double speed, double len);

    std::function<void()> waitCallBack;    ///< It is fully grown.
    std::function<void()> finishCallBack;  ///< It begins to fade.

    /// So far.
    double length() const { return -container_.x(); }
    double height() const { return body_.size().height; }

private:
    void growTo(double length);

    Node& container_;  ///< Stands at the front, and carries both pictures.
    Sprite& body_;
};

}  // namespace game
