#pragma once

#include <map>
#include <string>
#include <vector>

#include "driver/Driver.h"
#include "engine/ui/Label.h"
#include "runtime/tables/Language.h"

namespace game {

/// Reads every label that a screen shows, and notes each one that a player could not read. A fault that shows on many
/// screens is noted once, with the first of them.
class Proofreader {
public:
    void read(const Driver& game, const std::string& screen) {
        std::map<const Node*, std::vector<Line>> surfaces;
        for (const Node* node : game.widgets()) {
            const auto* label = dynamic_cast<const Label*>(node);
            if (!label || label->text().empty()) continue;
            const Line line{fmt::format("{} \"{}\"", tailOf(label->path()), label->text()), lettersOf(*label)};
            const auto check = [&](bool isFaulty, const std::string& fault) {
                if (isFaulty) findings_.emplace(line.title + " " + fault, screen);
            };
            check(label->text().find(kMissingText) != std::string::npos && !isWordy(*label), "lacks its text");
            check(hasPlaceholder(label->text()), "has an unfilled placeholder");
            check(label->isClipped(), "is clipped");
            // Reported once a widget, whatever its text: the least size is seldom a matter of one word.
            if (const double points = label->shownFontSize(); points < kSmallestText - kRounding)
                findings_.emplace(fmt::format("{} is drawn under {} points", tailOf(label->path()), kSmallestText),
                                  fmt::format("{} (\"{}\" at {:.1f})", screen, label->text(), points));

            const Node& surface = surfaceOf(*label);
            check(!surface.clips() && !isOnScreen(line.letters), "leaves the screen");
            for (const Line& other : surfaces[&surface])
                check(meet(line.letters, other.letters), "runs into " + other.title);
            surfaces[&surface].push_back(line);
        }
    }

    /// One finding a line; empty when all is well.
    std::string report() const {
        std::string lines;
        for (const auto& [finding, screen] : findings_) lines += fmt::format("{}: {}\n", screen, finding);
        return lines;
    }

private:
    /// The least size that reads on a phone held at arm's length.
    static constexpr double kSmallestText = 14;
    /// A scale such as 0.7 of 20 points lands a hair under 14.
    static constexpr double kRounding = 1e-6;

    struct Line {
        std::string title;
        Rect letters;
    };

    static std::string tailOf(const std::string& path) {
        const std::size_t last = path.rfind('/');
        return last == std::string::npos ? path : path.substr(path.rfind('/', last - 1) + 1);
    }

    /// Whether "null" is only the start of a longer word, such as the Italian "nulla".
    static bool isWordy(const Label& label) {
        const std::string& text = label.text();
        return std::isalpha(static_cast<unsigned char>(text[text.find(kMissingText) + kMissingText.size()])) != 0;
    }

    static bool hasPlaceholder(const std::string& text) { return fillPlaceholders(text, {0}) != text; }

    /// Lines keep some air above and below their letters, which neighbours may share.
    static Rect lettersOf(const Label& label) {
        constexpr double kAir = 3;
        const Rect lines = label.textBox();
        return label.toScreenTransform().bounds({lines.x, lines.y + kAir, lines.width, lines.height - 2 * kAir});
    }

    /// What the label lies on: a screen, a scrolling area or a notice. One surface may well cover another.
    static const Node& surfaceOf(const Node& node) {
        const bool isSurface = node.clips() || node.size() == screenSize() || node.name() == "notice";
        return isSurface || !node.parent() ? node : surfaceOf(*node.parent());
    }

    static bool isOnScreen(Rect box) {
        return box.x >= 0 && box.y >= 0 && box.right() <= screenSize().width && box.top() <= screenSize().height;
    }

    /// Side by side, two texts need a gap to read as two.
    static bool meet(Rect a, Rect b) {
        constexpr double kGap = 4;
        return a.x < b.right() + kGap && b.x < a.right() + kGap && a.y < b.top() && b.y < a.top();
    }

    std::map<std::string, std::string> findings_;
};

}  // namespace game
