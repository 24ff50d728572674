#include "runtime/ui/HelpPage.h"

#include "runtime/ui/Widgets.h"

namespace game {
namespace {

constexpr int kMostLines = 6;

}  // namespace

std::unique_ptr<Widget> createHelpPage(int page) {
    std::unique_ptr<Widget> gui = loadLayout(fmt::format("gui/help{}", page));
    for (int line = 1; line <= kMostLines; ++line) {
        // A line's label bears the name of its key.
        const std::string key = fmt::format("help{}{}", page, line);
        const std::string& text = getLanguageText(key);
        if (text == kMissingText) break;
        setText(*gui, key, text);
    }
    return gui;
}

}  // namespace game
