#include "runtime/ui/HelpPage.h"

#include "runtime/ui/Widgets.h"

namespace game {
namespace {

constexpr int kMostLines = 6;
constexpr int kTitleLine = 1;

/// Sets a line against the right of the page, with its bullet where the reader begins.
void mirrorLine(Label& line, Node& bullet, double pageWidth) {
    line.setAlign(Align::end);
    for (Node* node : {static_cast<Node*>(&line), &bullet})
        node->setPosition({pageWidth - node->position().x, node->position().y});
}

}  // namespace

std::unique_ptr<Widget> createHelpPage(int page) {
    std::unique_ptr<Widget> gui = loadLayout(fmt::format("gui/help{}", page));
    for (int line = 1; line <= kMostLines; ++line) {
        // A line's label bears the name of its key.
        const std::string key = fmt::format("help{}{}", page, line);
        const std::string& text = getLanguageText(key);
        if (text == kMissingText) break;
        setText(*gui, key, text);
        if (line > kTitleLine && readsRightToLeft())
            mirrorLine(gui->get<Label>(key), gui->get(fmt::format("bullet_{}", line - kTitleLine)), gui->size().width);
    }
    return gui;
}

}  // namespace game
