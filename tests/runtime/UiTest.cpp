/*
 * Exercises the shared interface parts on a Stage with an empty scene: refresh events, dialogs and
 * notices, emblems, the guide arrow, page dots and the scroll list. Each test hangs its nodes
 * under the stage's root, lets time pass, and judges the result by positions, texts and the log.
 * Much of it concerns lifetimes: nodes that go away during a call, helpers applied twice, and
 * motion that is interrupted halfway.
 */
#include "engine/text/BitmapLabel.h"
#include "runtime/Stage.h"
#include "runtime/platform/Sound.h"
#include "runtime/tables/EffectRows.h"
#include "runtime/ui/Dialogs.h"
#include "runtime/ui/EventManageSystem.h"
#include "runtime/ui/Widgets.h"
#include "runtime/ui/arrowEffect.h"
#include "runtime/ui/pageDot.h"
#include "runtime/ui/scrollViewEx.h"
#include "runtime/ui/touchEventNode.h"

namespace game {
namespace {

using testing::ElementsAre;

// Gives the log entry that a played sound leaves, with the file name taken from the shipped audio
// table.
std::string cue(std::string_view name) {
    return "sound " + GAME_OS::SFXPATH(audioRow(name).name);
}

TEST(RefreshBus, ListenersMaySendRegisterAndRemoveDuringADelivery) {
    Stage stage;
    Node& first = stage.root().add();
    Node& doomed = stage.root().add();
    Node& last = stage.root().add();
    std::string heard;
    // Writes the mark in lower case for updateAttr and in upper case for another event, so one
    // string shows who heard what and in which order.
    const auto listen = [&](Node& node, char mark) {
        EventManageSystem::addNode(node, [&heard, mark](RefreshEvent event) {
            heard += static_cast<char>(event == RefreshEvent::updateAttr ? mark : std::toupper(mark));
        });
    };
    // Removes its own node and the next listener's, then sends an event from inside the delivery.
    // Only last hears that one, as "L". The outer delivery then goes on with "l" and also reaches
    // the listener just added, "n", which makes "Lln"; the removed node never adds its "d".
    EventManageSystem::addNode(first, [&](RefreshEvent) {
        first.removeFromParent();
        doomed.removeFromParent();
        EventManageSystem::sendEvent(RefreshEvent::updateData);
        listen(last, 'n');
    });
    listen(doomed, 'd');
    listen(last, 'l');

    EventManageSystem::sendEvent(RefreshEvent::updateAttr);
    EXPECT_EQ(heard, "Lln");
    stage.step();
    EventManageSystem::sendEvent(RefreshEvent::updateAttr);
    EXPECT_EQ(heard, "Llnln");
    // A restart drops the registrations, so the string must not grow after it.
    stage.restart();
    EventManageSystem::sendEvent(RefreshEvent::updateAttr);
    EXPECT_EQ(heard, "Llnln");
}

TEST(Dialogs, ATipIsModalAndOnlyItsOkConfirms) {
    Stage stage;
    int touchesBehind = 0;
    // Lies behind the tip and counts the touches that get through; the tap at the corner and the
    // one on close must both leave it at 0.
    stage.root().add<touchEventNode>().touchBeganCallBack = [&](Vec2) { ++touchesBehind; };
    const tipArgs tip{stage.root(), "unlockAssist", {4, 10}, [] { Engine::current().note("confirmed"); }};

    pushTip(tip);
    EXPECT_THAT(stage.text("center/des"), testing::ContainsRegex(" 4.* 10"));
    stage.tap({5, 5});
    stage.tap("center/close");
    EXPECT_THAT(stage.log(), ElementsAre(cue("close")));
    EXPECT_EQ(touchesBehind, 0);

    pushTip(tip);
    // The position is taken once, before the tip closes, so the second tap lands where the button
    // was. The expected log has "confirmed" only once.
    const Vec2 ok = stage.widget("center/ok").screenPosition();
    stage.tap(ok);
    stage.tap(ok);
    EXPECT_THAT(stage.log(), ElementsAre(cue("close"), "confirmed", cue("confirm")));
}

TEST(Dialogs, ANoticeHoldsItsTextAndPasses) {
    Stage stage;
    const std::string text = "A notice that is a good deal wider than four hundred points";
    pushErrorInfoTip({.par = stage.root(), .text = text, .key = "notEnough"});
    EXPECT_TRUE(stage.showsText(text));
    const Node& strip = stage.widget("notice");
    // The strip must have stretched beyond its first child for a text this long.
    EXPECT_GT(strip.size().width, strip.children().front()->size().width);
    stage.wait(2.5);
    EXPECT_FALSE(stage.shows("notice"));
}

TEST(Dialogs, NoticesInARowMakeWayForEachOther) {
    Stage stage;
    const auto strips = [&stage] {
        std::vector<Rect> boxes;
        for (const Node* notice : stage.widgets("notice")) boxes.push_back(notice->screenBox());
        return boxes;
    };
    // The first two notices come with no time between them, the others 0.3 s and 0.1 s later, so
    // each new one meets the earlier ones at a different point of their movement.
    for (const double pause : {0.0, 0.0, 0.3, 0.1}) {
        stage.wait(pause);
        pushErrorInfoTip({.par = stage.root(), .key = "notEnough"});
    }
    for (int step = 0; step < 3; ++step) {
        const std::vector<Rect> boxes = strips();
        ASSERT_EQ(boxes.size(), 4);
        // Compares each pair once. Two strips are apart when the lower edge of one is at or above
        // the top of the other; touching edges are allowed.
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_TRUE(boxes[i].y >= boxes[j].top() || boxes[j].y >= boxes[i].top()) << step;
        // Right after the last push, the newest notice holds the centre and the older ones have
        // moved away.
        if (step == 0) {
            EXPECT_EQ(boxes.back().center(), screenCenter());
        }
        stage.wait(0.5);
    }
}

TEST(Emblems, StarsFillUpToTheCountAndNumbersPopAndGo) {
    Stage stage;
    // With a count of 2, the fills of stars 1 and 2 show and that of star 3 is hidden.
    for (const int count : {0, 2, 3}) {
        const std::unique_ptr<Widget> row = drawStar(count);
        for (int star = 1; star <= 3; ++star)
            EXPECT_EQ(row->get(fmt::format("star{}/fill", star)).isVisible(), star <= count) << count << " " << star;
    }

    auto& damage = dynamic_cast<BitmapLabel&>(stage.root().addChild(setDamLabel(FloatingNumber::damage, 1234)));
    auto& healing = dynamic_cast<BitmapLabel&>(stage.root().addChild(setDamLabel(FloatingNumber::healing, 5)));
    EXPECT_EQ(damage.text(), "-1234");
    EXPECT_EQ(healing.text(), "+5");
    EXPECT_EQ(damage.color(), (Color{255, 0, 128}));
    EXPECT_EQ(healing.color(), (Color{0, 255, 0}));
    // Follows one number through its life: it has settled at a scale of 0.3 after 0.5 s, is 25
    // points higher and half faded after 1 s (127.5 of 255), and has removed itself by 1.6 s. The
    // tolerances absorb the length of a time step.
    stage.wait(0.5);
    EXPECT_NEAR(damage.scale().x, 0.3, 0.01);
    EXPECT_NEAR(damage.y(), 200, 2);
    stage.wait(0.5);
    EXPECT_NEAR(damage.y(), 225, 2);
    EXPECT_NEAR(damage.opacity(), 127.5, 3);
    stage.wait(0.6);
    EXPECT_TRUE(stage.root().children().empty());
}

TEST(GuideArrow, BobsFromItsLatestPlaceOnly) {
    Stage stage;
    auto& arrow = stage.root().add<arrowEffect>(arrowArgs{.pos = {100, 100}});
    stage.wait(0.3);
    // Moves the arrow in the middle of a bob. By the check it must be 30 points below the new
    // place, with nothing left of the motion around the old one.
    arrow.changePos({300, 200});
    stage.wait(1.5);
    EXPECT_NEAR((arrow.position() - Vec2{300, 170}).length(), 0, 1e-6);
}

TEST(PageDots, FollowThePageAndAreReplacedWhenAppliedAgain) {
    Stage stage;
    auto& pages = stage.root().add<PageView>();
    pages.setSize({400, 300});
    for (int i = 0; i < 3; ++i) pages.addPage(std::make_unique<Node>());
    Node& row = stage.root().add();
    Node& place = row.add();
    pageDot::extend(place, pages, 3);
    // The second call must replace the three dots of the first: place and 16 dots make 17
    // children, where leftovers would make 20.
    pageDot::extend(place, pages, 16);
    ASSERT_EQ(row.children().size(), 17u);

    // Child 0 is place itself, so dots are numbered from 1 while pages count from 0; page 2 lights
    // dot 3.
    const auto dot = [&](std::size_t number) { return dynamic_cast<Sprite*>(row.children()[number].get()); };
    // The row is centred on place: 16 dots leave 15 gaps, and 225 on each side makes 30 points per
    // gap.
    EXPECT_EQ(dot(1)->x(), -225);
    const Frame lit = dot(1)->frame();
    pages.scrollToPage(2);
    EXPECT_NE(dot(1)->frame(), lit);
    EXPECT_EQ(dot(3)->frame(), lit);
    // The page view outlives its dots here, and scrolling must not reach for them any more.
    row.removeFromParent();
    pages.scrollToPage(0);
}

TEST(ScrollList, KeepsItsFirstItemAtTheTop) {
    Stage stage;
    auto& view = stage.root().add<ScrollView>();
    view.setSize({200, 250});
    scrollViewEx list(view, 10);
    for (int count = 1; count <= 4; ++count) {
        auto item = std::make_unique<Widget>();
        item->setSize({200, 100});
        // Each item takes its height of 100 and a gap of 10, so the third one ends 330 points
        // below the top. That is past the view's 250, yet the list must stay scrolled to its
        // start, with the first item 10 points below the top edge.
        EXPECT_EQ(list.addWidget(std::move(item)).screenBox().y, view.screenBox().top() - count * 110);
        EXPECT_EQ(view.inner().children().front()->screenBox().top(), view.screenBox().top() - 10);
    }
}

}  // namespace
}  // namespace game
