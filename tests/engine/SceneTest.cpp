/*
 * Drives scenes, nodes, touches and scrolling through the bare engine and compares what happened
 * with an expected list of words. Callbacks and witnesses append to the fixture's `story`, so one
 * comparison checks which of them ran, in what order, and that no other did. Time moves only when
 * a test steps the engine, while touches are handed straight to the director between steps.
 */
#include "engine/Playground.h"
#include "engine/render/Assets.h"
#include "engine/ui/ScrollView.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Scene = Playground;

/// Tells of its life, and does what it is given when it enters.
class Witness : public Node {
public:
    Witness(std::string name, std::vector<std::string>& story) : story_(story) { setName(std::move(name)); }

    // May remove the very node that is entering, so onEnter() calls it last and touches nothing of
    // the node afterwards.
    std::function<void()> whenEntering;

private:
    void onEnter() override {
        story_.push_back(name() + " enters");
        if (whenEntering) whenEntering();
    }
    void onEnterTransitionFinish() override { story_.push_back(name() + " is in"); }
    void onExit() override { story_.push_back(name() + " exits"); }
    void onDestroy() override { story_.push_back(name() + " ends"); }

    // Belongs to the fixture, which declares it before the engine. It is therefore destroyed after
    // the engine and can still take words while the engine shuts down.
    std::vector<std::string>& story_;
};

// The parent owns the button, so the reference is good only as long as the button stays in the
// tree.
Widget& addButton(Node& parent, Vec2 position, PressHandlers handlers) {
    auto& button = parent.add<Widget>();
    button.setSize({100, 100});
    button.setPosition(position);
    button.setPressHandlers(std::move(handlers));
    return button;
}

TEST_F(Scene, AFadeEndsTheOldSceneBeforeTheNewOneIsIn) {
    director().runScene(std::make_unique<Witness>("old", story));
    engine.step();
    // Drops the entrance of the old scene, which is not part of what is checked.
    story.clear();
    auto next = std::make_unique<Witness>("new", story);
    addButton(*next, {50, 50}, {.ended = telling("tapped")});
    director().runScene(std::move(next), 0.2);
    wait(0.1);
    // Halfway through the fade of 0.2 seconds. "tapped" is missing from the expected story, so a
    // touch during a fade must reach no button.
    tap({50, 50});
    // The fade has to finish even so: "new is in" is still expected after 0.1 + 0.15 = 0.25
    // seconds.
    director().stopAllActions();
    wait(0.15);
    EXPECT_THAT(story, ElementsAre("new enters", "old exits", "old ends", "new is in"));
}

TEST_F(Scene, ChildrenStandByZAndThenByArrival) {
    for (const auto& [name, z] : {std::pair{"c", 1}, {"a", 0}, {"d", 1}, {"b", 0}})
        scene().addChild(std::make_unique<Node>(), z).setName(name);
    // A changed z keeps the original arrival. "a" came after "c" and before "d", so it lands
    // between them and not at the end of its new layer.
    scene().get("a").setZ(1);
    for (const auto& child : scene().children()) story.push_back(child->name());
    EXPECT_THAT(story, ElementsAre("b", "c", "a", "d"));
}

TEST_F(Scene, ChildrenKeepTheirOrderWhileOthersLeave) {
    for (const auto& [name, z] : {std::pair{"a", 0}, {"b", 1}, {"c", 0}, {"d", 2}})
        scene().addChild(std::make_unique<Node>(), z).setName(name);
    const auto names = [] {
        std::vector<std::string> shown;
        for (const auto& child : scene().children()) shown.push_back(child->name());
        return shown;
    };
    EXPECT_THAT(names(), ElementsAre("a", "c", "b", "d"));
    // Removals and an arrival are mixed before the order is checked again. From a, c, b, d, losing
    // "d", gaining "e" at z 0 and losing "a" leaves c, e, b.
    scene().get("d").removeFromParent();
    scene().addChild(std::make_unique<Node>(), 0).setName("e");
    scene().get("a").removeFromParent();
    EXPECT_THAT(names(), ElementsAre("c", "e", "b"));
    scene().get("b").removeFromParent();
    scene().get("c").removeFromParent();
    scene().add().setName("f");
    EXPECT_THAT(names(), ElementsAre("e", "f"));
}

// Tries four kinds of callback against three victims, twelve cases in all. In each, the code that
// called back has to cope with its node being gone when the callback returns.
TEST_F(Scene, AnyCallbackMayRemoveItsNodeItsParentOrTheScene) {
    using Trigger = std::function<void(Node & node, const std::function<void()>& remove)>;
    const std::map<std::string, Trigger> triggers{
        {"action",
         [&](Node& node, auto remove) { node.run(sequence(call(remove), delay(0.1), call(telling("late")))); }},
        {"touch",
         [&](Node& node, auto remove) {
             // The press removes the button's node, and the second half of the tap then arrives
             // for a button that is gone.
             addButton(node, {50, 50}, {.began = remove});
             tap({50, 50});
         }},
        {"event",
         [&](Node& node, auto remove) {
             // The node is already in the running scene, so adding the witness makes it enter, and
             // the removal happens in the middle of addChild().
             auto witness = std::make_unique<Witness>("witness", story);
             witness->whenEntering = remove;
             node.addChild(std::move(witness));
         }},
        {"load", [&](Node& node, auto remove) {
             // Both loads are tied to `node`. The first callback removes it, so the second must
             // not run, as it would use a dead reference.
             assets().loadSheetAsync("other/atk_effct", node, remove);
             assets().loadSheetAsync("other/atk_effct", node, [&node] { node.setPosition({}); });
         }}};

    for (const auto& [kind, trigger] : triggers)
        for (const std::string victim : {"node", "parent", "scene"}) {
            Node& parent = scene().add();
            Node& node = parent.add();
            // Taken before the trigger, because `node` itself may not be used once it is removed.
            // The handle turns false instead.
            const Handle<Node> handle = node;
            trigger(node, [&] {
                // Leaves without the check below, since the old scene need not be gone when
                // runScene() returns. The check after the wait covers this case.
                if (victim == "scene") return director().runScene(std::make_unique<Node>());
                (victim == "node" ? node : parent).removeFromParent();
                EXPECT_FALSE(handle);
            });
            // Long enough for the 0.1 second delay before "late" to pass. It also keeps the locals
            // that the callbacks hold by reference alive while those may still run.
            wait(0.5);
            EXPECT_FALSE(handle) << kind << " removing its " << victim;
        }
    EXPECT_THAT(story, testing::Not(testing::Contains("late")));
}

TEST_F(Scene, ATouchGoesToTheFrontmostThatWantsIt) {
    addButton(scene(), {50, 50}, {.ended = telling("back")});
    // Has the same place and z as the button before it, so arriving later puts it in front.
    Widget& front = addButton(scene(), {50, 50}, {.ended = telling("front"), .canceled = telling("slid off")});
    tap({50, 50});
    director().touch(TouchPhase::began, {50, 50});
    // Released far from the button, which makes it a cancel and not a press.
    director().touch(TouchPhase::ended, {500, 50});
    front.setVisible(false);
    tap({50, 50});

    Node& modal = scene().add();
    modal.setSize(screenSize());
    modal.setSolid(true);
    // The solid node covers the screen and wants nothing itself, yet the tap must not fall through
    // to the button behind. No word is expected.
    tap({50, 50});
    modal.removeFromParent();
    // A gate that answers true withholds the touch. The modal is already gone, so only the gate
    // can explain the silence.
    director().touches().addGate([](Vec2) { return true; });
    tap({50, 50});
    EXPECT_THAT(story, ElementsAre("front", "slid off", "back"));
}

TEST_F(Scene, ADragThatStartsOnAButtonScrollsGlidesAndStopsAtTheEdge) {
    auto& view = scene().add<ScrollView>();
    view.setAnchor({});
    view.setSize({400, 200});
    view.setInnerSize({1000, 0});
    addButton(view, {300, 100}, {.ended = telling("pressed"), .canceled = telling("cancelled")});
    // Lies at x = 500, beyond the view's width of 400, so a tap there must not reach it even
    // though it is a child.
    addButton(view, {500, 100}, {.ended = telling("outside the view")});
    tap({300, 100});
    tap({500, 100});

    director().touch(TouchPhase::began, {300, 100});
    // Six moves of 50 take the finger from 300 to 0. The content follows by exactly -300, and the
    // 30 upwards does not move it. The step after each move lets time pass, as in a real drag.
    for (int x = 250; x >= 0; x -= 50) {
        director().touch(TouchPhase::moved, {static_cast<double>(x), 130});
        engine.step();
    }
    director().touch(TouchPhase::ended, {0, 130});
    EXPECT_EQ(view.inner().position(), (Vec2{-300, 0}));
    wait(2);
    // The content is 1000 wide in a view of 400, so its lowest position is 400 - 1000 = -600,
    // where the glide has to stop.
    EXPECT_EQ(view.inner().x(), -600);
    EXPECT_THAT(story, ElementsAre("pressed", "cancelled"));
}

TEST_F(Scene, PagesSnapAndReportTheirTurn) {
    auto& view = scene().add<PageView>();
    view.setAnchor({});
    view.setSize({400, 200});
    for (int i = 0; i < 2; ++i) view.addPage(std::make_unique<Node>());
    view.onPageTurn = [&](int page) { story.push_back(std::to_string(page)); };
    // With pages 400 wide, a drag of -30 springs back and one of -150 turns to -400. The next -150
    // finds no further page and stays there, and +150 returns to 0. Only the two real turns are
    // reported, as "1" and "0".
    for (const auto& [drag, restsAt] : {std::pair{-30.0, 0.0}, {-150, -400}, {-150, -400}, {150, 0}}) {
        director().touch(TouchPhase::began, {200, 100});
        director().touch(TouchPhase::moved, {200 + drag, 100});
        // The finger rests before it lifts, so the distance dragged decides the page and not the
        // speed of a flick.
        wait(0.5);
        director().touch(TouchPhase::ended, {200 + drag, 100});
        wait(1);
        EXPECT_EQ(view.inner().x(), restsAt);
    }
    EXPECT_THAT(story, ElementsAre("1", "0"));
}

}  // namespace
}  // namespace engine
