#include "runtime/app/Closing.h"

#include <vector>

namespace game {
namespace {

struct LastWord {
    Handle<Node> owner;
    std::function<void()> say;
};

std::vector<LastWord> lastWords;

}  // namespace

void atClose(Node& owner, std::function<void()> lastWord) {
    std::erase_if(lastWords, [](const LastWord& word) { return !word.owner; });
    lastWords.push_back({owner, std::move(lastWord)});
}

void closeGame() {
    for (const LastWord& word : std::exchange(lastWords, {}))
        if (word.owner) word.say();
}

}  // namespace game
