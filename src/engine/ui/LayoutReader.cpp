#include "engine/ui/LayoutReader.h"

#include <nlohmann/json.hpp>
#include <set>

#include "engine/render/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

namespace engine {
namespace {

using nlohmann::json;

constexpr const char* kStyles = "gui/styles";
constexpr Vec2 kMiddle{0.5, 0.5};
/// The screen that sizes are written for; "grow" hands out what the real one has beyond it.
constexpr Size kDesignScreen{960, 640};

const std::set<std::string> kProperties{
    "note", "sheets",  "name",     "type",    "children", "pos",      "at",      "anchor",   "size",
    "grow", "fill",    "scale",    "angle",   "z",        "visible",  "color",   "opacity",  "solid",
    "clip", "enabled", "frame",    "picture", "slice",    "additive", "pressed", "disabled", "percent",
    "text", "key",     "fontSize", "bold",    "outline",  "align",    "valign",  "inner",    "alpha"};

/// Groups of these names, right under a root, pin themselves to that place of it.
const std::map<std::string, Vec2> kPins{{"left_top", {0, 1}},    {"top", {0.5, 1}},   {"right_top", {1, 1}},
                                        {"left", {0, 0.5}},      {"right", {1, 0.5}}, {"left_down", {0, 0}},
                                        {"left_bottom", {0, 0}}, {"down", {0.5, 0}},  {"right_down", {1, 0}}};

template <class Value>
const Value& choose(const std::map<std::string, Value>& choices, const std::string& name) {
    if (!choices.contains(name)) fail("\"{}\" is not among the choices", name);
    return choices.at(name);
}

/// Two numbers, or one that stands for both.
Vec2 readPair(const json& node, const char* key, Vec2 fallback = {}) {
    const auto value = node.find(key);
    if (value == node.end()) return fallback;
    return value->is_number() ? Vec2{*value, *value} : Vec2{value->at(0), value->at(1)};
}

Color readColor(const std::string& text) {
    if (text.size() != 7 || text[0] != '#') fail("\"{}\" is no colour", text);
    const auto channel = [&](int at) { return static_cast<std::uint8_t>(std::stoi(text.substr(at, 2), nullptr, 16)); };
    return {channel(1), channel(3), channel(5)};
}

/// `node` laid over `base`: its properties win, and its children follow the base's.
json overlay(json base, const json& node) {
    for (const auto& [key, value] : node.items()) {
        if (key == "children" && base.contains(key)) {
            base[key].insert(base[key].end(), value.begin(), value.end());
        } else {
            base[key] = value;
        }
    }
    return base;
}

/// The copies that a "repeat" stands for, with "#" in every name, frame, key and text replaced by their number.
json unrolled(json node) {
    if (!node.contains("repeat")) return json::array({node});
    const json repeat = node["repeat"];
    node.erase("repeat");
    const int count = repeat.at("count");
    const int columns = repeat.value("columns", count);
    const Vec2 step = readPair(repeat, "step");

    const auto number = [](json& copy, int index, const auto& self) -> void {
        for (const char* key : {"name", "frame", "picture", "key", "text"})
            if (std::string text = copy.value(key, ""); text.find('#') != std::string::npos)
                copy[key] = text.replace(text.find('#'), 1, std::to_string(index));
        if (copy.contains("children"))
            for (json& child : copy["children"])
                if (!child.contains("repeat")) self(child, index, self);
    };
    json copies = json::array();
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        const Vec2 offset = repeat.contains("columns") ? Vec2{step.x * (i % columns), step.y * row} : step * i;
        const Vec2 place = readPair(node, "pos") + offset;
        json copy = node;
        copy["pos"] = {place.x, place.y};
        number(copy, i + 1, number);
        copies.push_back(std::move(copy));
    }
    return copies;
}

template <class T>
std::unique_ptr<T> makeImage(const json& node) {
    auto image = std::make_unique<T>();
    if (node.contains("frame")) image->setFrame(node["frame"].get<std::string>());
    if (node.contains("picture")) image->setPicture(node["picture"]);
    const auto slice = node.value("slice", std::array<double, 4>{});
    image->setSlice({slice[0], slice[1], slice[2], slice[3]});
    image->setAdditive(node.value("additive", false));
    return image;
}

std::unique_ptr<Widget> makeButton(const json& node) {
    auto button = makeImage<Button>(node);
    if (node.contains("frame"))
        button->setFrames(node.value("frame", ""), node.value("pressed", ""), node.value("disabled", ""));
    return button;
}

std::unique_ptr<Widget> makeBar(const json& node) {
    auto bar = makeImage<LoadingBar>(node);
    bar->setPercent(node.value("percent", 100.0));
    return bar;
}

std::unique_ptr<Widget> makeLabel(const json& node) {
    static const std::map<std::string, Align> kAcross{
        {"left", Align::start}, {"center", Align::center}, {"right", Align::end}};
    static const std::map<std::string, Align> kDown{
        {"top", Align::start}, {"center", Align::center}, {"bottom", Align::end}};
    auto label = std::make_unique<Label>(
        node.contains("key") ? layouts().translate(node["key"]) : node.value("text", ""), node.value("fontSize", 20.0));
    label->setBold(node.value("bold", true));
    label->setOutline(node.value("outline", 0.0));
    label->setAlign(choose(kAcross, node.value("align", "center")));
    label->setVerticalAlign(choose(kDown, node.value("valign", "center")));
    return label;
}

std::unique_ptr<Widget> makeScrollView(const json& node) {
    auto view = std::make_unique<ScrollView>();
    const Vec2 inner = readPair(node, "inner");
    view->setInnerSize({inner.x, inner.y});
    return view;
}

template <class T>
std::unique_ptr<Widget> makePlain(const json&) {
    return std::make_unique<T>();
}

std::unique_ptr<Widget> makeWidget(const json& node) {
    static const std::map<std::string, std::function<std::unique_ptr<Widget>(const json&)>> kMakers{
        {"group", makePlain<Widget>},
        {"image", makeImage<Image>},
        {"button", makeButton},
        {"bar", makeBar},
        {"text", makeLabel},
        {"scroll", makeScrollView},
        {"pages", makePlain<PageView>},
        {"color", makePlain<Widget>}};
    const bool showsPicture = node.contains("frame") || node.contains("picture");
    return choose(kMakers, node.value("type", showsPicture ? "image" : "group"))(node);
}

void applySize(Widget& widget, const json& node, Size parent) {
    const Size screen = screenSize();
    if (node.contains("fill")) {
        const Vec2 margin = readPair(node, "fill");
        widget.setSize({parent.width - 2 * margin.x, parent.height - 2 * margin.y});
    } else if (node.value("size", json()) == "screen") {
        widget.setSize(screen);
    } else if (node.contains("size")) {
        const Vec2 size = readPair(node, "size");
        const Vec2 grow = readPair(node, "grow");
        widget.setSize({size.x + grow.x * (screen.width - kDesignScreen.width),
                        size.y + grow.y * (screen.height - kDesignScreen.height)});
    }
}

void applyLook(Widget& widget, const json& node) {
    widget.setName(node.value("name", ""));
    widget.setAnchor(readPair(node, "anchor", kMiddle));
    widget.setScale(readPair(node, "scale", {1, 1}));
    widget.setRotation(node.value("angle", 0.0));
    widget.setZ(node.value("z", 0));
    widget.setVisible(node.value("visible", true));
    widget.setEnabled(node.value("enabled", true));
    widget.setOpacity(node.value("opacity", kOpaque));
    widget.setSolid(node.value("solid", false));
    widget.setClips(node.value("clip", widget.clips()));
    if (node.contains("color")) widget.setColor(readColor(node["color"]));
    if (node.value("type", "") == "color")
        widget.add<ColorLayer>(widget.color(), node.value("alpha", kOpaque), widget.size()).setZ(-1);
}

}  // namespace

std::unique_ptr<Widget> LayoutReader::load(std::string name) {
    if (name.ends_with(".json")) name.erase(name.rfind('.'));
    try {
        const json& file = expanded(name);
        std::unique_ptr<Widget> root = build(file, nullptr, {});
        root->setName(name);
        if (file.value("size", json()) == "screen") root->setAnchor({});
        return root;
    } catch (const std::exception& error) {
        fail("layout \"{}\": {}", name, error.what());
    }
}

const json& LayoutReader::expanded(const std::string& name) {
    if (!files_.contains(name)) {
        json file = readJsonResource(name + ".json");
        files_.emplace(name, std::make_shared<json>(name == kStyles ? std::move(file) : expand(std::move(file))));
    }
    return *files_.at(name);
}

json LayoutReader::expand(json node) {
    json children = json::array();
    for (const json& entry : node.value("children", json::array()))
        for (json& child : unrolled(entry)) children.push_back(expand(std::move(child)));
    node["children"] = std::move(children);

    json base = json::object();
    if (node.contains("include")) base = expanded(node["include"]);
    if (node.contains("style")) {
        const json& styles = expanded(kStyles);
        if (!styles.contains(node["style"])) fail("there is no style {}", node["style"].dump());
        base = overlay(std::move(base), expand(styles[node["style"].get<std::string>()]));
    }
    node.erase("include");
    node.erase("style");
    for (const auto& [key, value] : node.items())
        if (!kProperties.contains(key)) fail("there is no property \"{}\"", key);
    if (node.contains("size")) base.erase("fill");
    return overlay(std::move(base), node);
}

std::unique_ptr<Widget> LayoutReader::build(const json& node, const Node* parent, Vec2 defaultPlace) {
    for (const json& sheet : node.value("sheets", json::array())) assets().loadSheet(sheet);
    std::unique_ptr<Widget> widget = makeWidget(node);

    const Size around = parent ? parent->size() : Size{};
    const Vec2 place = readPair(node, "at", defaultPlace);
    widget->setPosition(Vec2{place.x * around.width, place.y * around.height} + readPair(node, "pos"));
    applySize(*widget, node, around);
    applyLook(*widget, node);

    const auto* scroller = dynamic_cast<ScrollView*>(widget.get());
    for (const json& child : node["children"]) {
        const auto pin = parent ? kPins.end() : kPins.find(child.value("name", ""));
        widget->addChild(scroller ? build(child, &scroller->inner(), {})
                                  : build(child, widget.get(), pin == kPins.end() ? kMiddle : pin->second));
    }
    return widget;
}

}  // namespace engine
