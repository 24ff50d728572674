/*
 * Registers the commands that act on the screen and describe it as JSON. Handlers leave most of
 * the work to the Driver or the director. Taps, touches and scene switches do not step the engine
 * themselves, so a wait may have to follow before their effect shows.
 */
#include "driver/Command.h"
#include "engine/render/Sprite.h"
#include "engine/text/BitmapLabel.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutReader.h"
#include "runtime/app/SceneSwitch.h"

namespace game {
namespace {

using nlohmann::json;

json describe(const Node& node) {
    const Rect box = node.screenBox();
    // Rounds to two decimals: 12.3456 becomes 12.35.
    const auto tidy = [](double points) { return std::round(points * 100) / 100; };
    json entry{{"path", node.path()}, {"rect", {tidy(box.x), tidy(box.y), tidy(box.width), tidy(box.height)}}};
    if (const auto* label = dynamic_cast<const Label*>(&node)) {
        entry["text"] = label->text();
        entry["clipped"] = label->isClipped();
        entry["points"] = tidy(label->shownFontSize());
    }
    if (const auto* figure = dynamic_cast<const BitmapLabel*>(&node)) {
        entry["text"] = figure->text();
        entry["clipped"] = false;
        // For a BitmapLabel the height of its box on the screen serves as the font size.
        entry["points"] = tidy(box.height);
    }
    // The field is left out for what cannot be pressed, so a missing "enabled" is not the same as
    // false.
    if (const auto* widget = dynamic_cast<const Widget*>(&node); widget && widget->isPressable())
        entry["enabled"] = widget->isEnabled();
    return entry;
}

const Command kWait("wait", [](Driver& driver, Arguments& arguments) {
    constexpr double kLongestWait = 86'400;
    const double seconds = arguments.number();
    if (seconds < 0 || seconds > kLongestWait) fail("wait takes 0 to {} seconds", kLongestWait);
    driver.wait(seconds);
    return json();
});

const Command kTap("tap", [](Driver& driver, Arguments& arguments) {
    // A leading number always means a point, so a widget whose path is written like a number
    // cannot be tapped by it.
    if (arguments.nextIsNumber()) {
        driver.tap(arguments.point());
    } else {
        driver.tap(arguments.word());
    }
    return json();
});

const Command kTouch("touch", [](Driver&, Arguments& arguments) {
    static const std::map<std::string, TouchPhase> kPhases{
        {"began", TouchPhase::began}, {"moved", TouchPhase::moved}, {"ended", TouchPhase::ended}};
    const auto phase = kPhases.find(arguments.word());
    if (phase == kPhases.end()) fail("touch takes began, moved or ended");
    // Each phase is a command of its own, so a finger can stay down across waits.
    director().touch(phase->second, arguments.point());
    return json();
});

const Command kWidgets("widgets", [](Driver& driver, Arguments& arguments) {
    json list = json::array();
    const std::string path = arguments.empty() ? "" : arguments.word();
    // Starts from the unfiltered list because widgets(path) would leave out labels that have no
    // name.
    for (const Node* node : driver.widgets())
        if (path.empty() || endsInPath(node->path(), path)) list.push_back(describe(*node));
    return json{{"widgets", list}};
});

const Command kScene("scene", [](Driver& driver, Arguments& arguments) {
    if (!arguments.empty()) {
        const std::string name = arguments.word();
        if (!hasView(name)) AppBase().createView(name);  // Fails now, rather than in the middle of the switch.
        GAME_OS::switchScene(name);
    }
    // No step follows the switch, so this may still name the old scene.
    return json{{"scene", driver.scene()}};
});

/// Shows a layout file by itself, to look at it.
const Command kLayout("layout", [](Driver& driver, Arguments& arguments) {
    constexpr Color kBackdrop{0x3a, 0x4a, 0x66};
    auto scene = std::make_unique<ColorLayer>(kBackdrop, kOpaque);
    scene->setName("layout");
    Widget& root = scene->addChild(loadLayout(arguments.word()));
    // A layout of any other size than the screen's is placed at the centre.
    if (root.size() != screenSize()) root.setPosition(screenCenter());
    director().runScene(std::move(scene));
    driver.step();
    return json();
});

const Command kLog("log", [](Driver& driver, Arguments&) { return json{{"log", driver.log()}}; });

const Command kShot("shot", [](Driver& driver, Arguments& arguments) {
    // Takes the whole remainder, so the file name may contain blanks.
    driver.shot(arguments.rest());
    return json();
});

}  // namespace
}  // namespace game
