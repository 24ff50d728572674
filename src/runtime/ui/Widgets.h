#pragma once

#include <optional>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutReader.h"
#include "runtime/tables/Language.h"

/// Finding, filling and wiring the widgets of a layout. A path that names nothing, or a widget of another kind, fails.
namespace game {

/// The descendant at a path of child names, such as "center/btn_use/value".
template <class T = Widget>
T& getWidgetByName(const Node& root, std::string_view path) {
    return root.get<T>(path);
}

using guiEventHandlers = PressHandlers;

/// Replaces the widget's touch handlers.
inline void guiEvent(Widget& widget, guiEventHandlers handlers) {
    widget.setPressHandlers(std::move(handlers));
}

/// Wires the widget at the path the way nearly every button is wired: to a touch that ends on it.
Widget& onTap(const Node& root, std::string_view path, std::function<void()> ended);

/// Puts a text or a number on the label at the path.
Label& setText(const Node& root, std::string_view path, const TextValue& value);
/// Puts the text of a key there, with its placeholders filled.
Label& setTextByKey(const Node& root, std::string_view path, std::string_view key, const TextValues& data = {});

enum class ScaleOf { placeholder, newWidget };

/// Gives the node the z order, position and, unless it keeps its own, the scale of the placeholder.
void takePlaceOf(const Node& placeholder, Node& node, ScaleOf scale = ScaleOf::placeholder);

/// Adds the new widget beside the old one, in its place. The old one is neither removed nor hidden.
template <class T>
T& replaceWidget(const Node& oldWidget, std::unique_ptr<T> newWidget, ScaleOf scale = ScaleOf::placeholder) {
    takePlaceOf(oldWidget, *newWidget, scale);
    return oldWidget.parent()->addChild(std::move(newWidget));
}

inline constexpr double kMaskAlpha = 150;

/// Adds a black layer as large as the screen. It also keeps touches from whatever it covers.
ColorLayer& setLayerMask(Node& node, double alpha = kMaskAlpha);

struct labelArgs {
    std::string text;
    Node& par;
    double fontSize = 20;
    int z = 0;
    Vec2 pos;
    Color color;
    Vec2 ap{0.5, 0.5};
    std::optional<Size> textField;  ///< A box within which the text wraps.
};

Label& createLabel(const labelArgs& args);

enum class TextureFrom { spriteFrame, file };

/// Shows another picture, blended the ordinary way.
void ChangeTexture(Image& widget, const std::string& path, TextureFrom source = TextureFrom::spriteFrame);

/// Names of sprite frames; an empty one stands for none.
struct buttonTextures {
    std::string normal, press, dis;
};

void setButtonTex(Button& button, const buttonTextures& textures);

struct progressTimerArgs {
    std::string frameName;
    double opa = kOpaque;
    bool reverse = false;
    double percent = 100;
};

/// A radial one, for the caller to add to a parent.
std::unique_ptr<ProgressTimer> createProgressTimer(const progressTimerArgs& args);

struct bgArgs {
    Node& delegate;
    std::string name = "gui/ddb1.png";
    std::optional<int> animIndex;  ///< Which set of tiles, 0 to 8, scrolls over the picture.
};

/// Adds a screen's background, which also keeps touches from the screens behind it.
Node& showBg(const bgArgs& args);

inline namespace PACKAGE_UI_FUNC {

inline constexpr const char* kDamageFont = "gui/GUI/myfont.fnt";

enum class FloatingNumber { damage = 1, healing };

/// A number that pops up, rises and fades away, for the caller to add and place.
std::unique_ptr<Node> setDamLabel(FloatingNumber kind, double value);

/// A row of three stars, the first `count` of them filled.
std::unique_ptr<Widget> drawStar(int count = 0);

}  // namespace PACKAGE_UI_FUNC

}  // namespace game
