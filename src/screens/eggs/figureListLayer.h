#pragma once

#include "engine/ui/Widget.h"
#include "runtime/rules/Units.h"
#include "runtime/ui/layerWithEvent.h"

namespace game {

struct figureListArgs {
    std::vector<UnitRef> list;
    std::optional<std::string> tag;  ///< The egg whose contents these are,
    std::optional<int> index;        ///< or the attack type that they share.
};

/// Portraits to look at, ten to a page. The pages are built one after another, so that the list opens without a hitch.
class figureListLayer : public layerWithEvent {
public:
    explicit figureListLayer(figureListArgs args);

private:
    void addPage();

    std::vector<UnitRef> list_;
    Widget& gui_;
};

/// Adds the list in front of the screen that opens it.
inline void openFigureList(Node& screen, figureListArgs args) {
    screen.addChild(std::make_unique<figureListLayer>(std::move(args)), 2);
}

}  // namespace game
