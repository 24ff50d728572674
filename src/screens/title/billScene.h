#pragma once

#include "engine/ui/Widget.h"
#include "runtime/ui/arrowEffect.h"

namespace game {

struct LanguageRow;

/// The title, the first scene of every run. It offers the languages and the credits, and leads on: into the story and
/// its tutorial the first time, to the world hub ever after. Until a language has been picked, an arrow guides the
/// player through the list to the enter button.
class billScene : public Node {
public:
    billScene();

protected:
    void onEnterTransitionFinish() override;

private:
    void setLanguage(const LanguageRow& language);
    void toggleLanguageList();
    void loadLanguageGui();
    void pickLanguage(const LanguageRow& language);
    void enterGame();

    /// Where the guide arrow stands to point at that button.
    Vec2 above(std::string_view button) const;
    void moveGuideArrow(Vec2 point);

    Handle<Widget> gui_;
    Handle<arrowEffect> guideArrow_;
    bool isLoadLanguage_ = false;  ///< The list has been built.
    bool readyFlag_ = false;       ///< A language was picked while the arrow was up.
    bool hasEntered_ = false;      ///< The story has covered the title, so no arrow may come up.
};

}  // namespace game
