/*
 * Tests the bake from source to result. Most tests draw small SVG sources into a Workshop, bake
 * them, and read back pixels, frames, skeletons or failures; the outline test calls its function
 * directly on images that it paints. Sources are measured in points and baked at two pixels a
 * point, so expected pixel values are double the numbers in the drawings.
 */
#include <gmock/gmock.h>

#include "art/Sheet.h"
#include "bake/Workshop.h"

namespace bake {
namespace {

using nlohmann::json;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr Pixel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

// A frame of 4 by 4 points that its fill covers to the edges, which makes 8 by 8 pixels once
// baked. The fill may be a colour or a reference to a paint.
std::string square(const std::string& name, const std::string& fill) {
    return "<g id='" + name + "' data-frame='0 0 4 4'><rect width='4' height='4' fill='" + fill + "'/></g>";
}

TEST(Bake, TrimsFramesAndRepeatsTheirEdges) {
    Workshop shop;
    // The source defines no paint called red, so this also shows that a shared one is found.
    shop.draw("a", "data-sheet='ui'", square("tile", "url(#red)"));
    shop.draw(
        "b", "data-sheet='ui'",
        R"x(<g id="dot" data-frame="-10 -10 20 20" transform="translate(99)"><rect width="3" height="2" fill="#00f"/></g>)x");
    ASSERT_THAT(shop.bake().failures(), IsEmpty());

    // The frame of 20 points keeps its full 40 pixels, though only the small rect in it is inked.
    // The ink starts 10 points in, at pixel 20, and the trimmed picture one clear pixel before
    // that, at 19. The group's own translate(99) must not count, or the ink would lie far outside
    // the frame.
    EXPECT_EQ(shop.frame("ui", "dot")["size"], json({40, 40}));
    EXPECT_EQ(shop.frame("ui", "dot")["offset"], json({19, 19}));
    EXPECT_EQ(shop.pixel("ui", "dot", 20, 20), kBlue);
    // The tile fills pixels 0 to 7 and has no clear border, so its edge colour must be repeated
    // just outside, at -1 and 8.
    EXPECT_EQ(shop.pixel("ui", "tile", -1, -1), kRed);
    EXPECT_EQ(shop.pixel("ui", "tile", 8, 8), kRed);
}

/// Whether the convex polygon holds the point, edges included.
bool holds(const std::vector<Point>& polygon, Point point) {
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        // The cross product is negative when the point lies on the outer side of the edge from a
        // to b. For the edge (0,0) to (1,0), the point (0.5,0.5) gives 0.5 and is inside, while
        // (0.5,-1) gives -1 and is outside. This holds for one winding only: a polygon listed the
        // other way round would reject its own interior. The small tolerance admits points on an
        // edge despite rounding.
        if ((b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x) < -1e-9) return false;
    }
    return true;
}

TEST(Bake, OutlinesCutOnlyClearCornersAndOnlyWhereThatPays) {
    struct Case {
        const char* shape;
        int side;
        std::function<bool(int, int)> ink;
        std::size_t corners;
    };
    // Cutting all four corners of the square leaves 8 corners for the octagon, or 4 where the cuts
    // meet, as in the diamond; the band has two clear corners, hence 4 + 2 = 6. Zero means no
    // outline. The small diamond has the proportions of the large one, 18 of 20 against 90 of 100,
    // so its size alone decides against an outline.
    const std::vector<Case> cases{
        {"an octagon", 300, [](int x, int y) { return std::abs(x - 150) + std::abs(y - 150) < 200; }, 8},
        {"a diamond", 200, [](int x, int y) { return std::abs(x - 100) + std::abs(y - 100) < 90; }, 4},
        {"a band", 200, [](int x, int y) { return std::abs(x - y) < 40; }, 6},
        {"a full square", 200, [](int, int) { return true; }, 0},
        {"a small diamond", 40, [](int x, int y) { return std::abs(x - 20) + std::abs(y - 20) < 18; }, 0},
    };
    for (const Case& shape : cases) {
        Image image(shape.side, shape.side);
        for (int y = 0; y < shape.side; ++y)
            for (int x = 0; x < shape.side; ++x)
                if (shape.ink(x, y)) image.at(x, y) = kRed;
        const std::vector<Point> outline = bake::outline(image);
        EXPECT_EQ(outline.size(), shape.corners) << shape.shape;
        // An empty polygon has no edges, so holds would accept every point and the checks below
        // would prove nothing.
        if (outline.empty()) continue;
        // Every point within a texel of the ink is inside, and the outline inside the image.
        for (int y = 0; y < shape.side; ++y)
            for (int x = 0; x < shape.side; ++x)
                if (shape.ink(x, y))
                    for (const Point corner : {Point{x - 1.0, y - 1.0}, Point{x + 2.0, y - 1.0},
                                               Point{x + 2.0, y + 2.0}, Point{x - 1.0, y + 2.0}}) {
                        // Ink on the border has no texel beyond it, and the outline may not leave
                        // the image. With a side of 300, ink at x = 299 asks for 301 and is held
                        // to 300.
                        const Point within{std::clamp(corner.x, 0.0, 1.0 * shape.side),
                                           std::clamp(corner.y, 0.0, 1.0 * shape.side)};
                        ASSERT_TRUE(holds(outline, within)) << shape.shape << " leaves out " << x << ", " << y;
                    }
        for (const Point corner : outline) {
            EXPECT_THAT(corner.x, testing::AllOf(testing::Ge(0), testing::Le(shape.side))) << shape.shape;
            EXPECT_THAT(corner.y, testing::AllOf(testing::Ge(0), testing::Le(shape.side))) << shape.shape;
        }
    }
}

TEST(Bake, BorrowedArtKeepsItsOwnPaintsAndClasses) {
    Workshop shop;
    // The lender's red is in truth green, and its part gets the fill only through the class of the
    // group around it. The user has a rule for every rect and a coat class without a rule, so any
    // mixing of the two files' styles would change a colour.
    shop.draw(
        "lender", "",
        R"x(<style>.coat{fill:url(#red)}</style><linearGradient id="red"><stop stop-color="#0f0"/></linearGradient>
        <g class="coat"><rect id="part" width="2" height="4"/></g>)x");
    shop.draw("user", "data-sheet='ui'", R"x(<style>rect{fill:url(#red)}</style>
        <g id="both" data-frame="0 0 4 4"><use href="lender.svg#part"/><rect class="coat" x="2" width="2" height="4"/></g>)x");
    ASSERT_THAT(shop.bake().failures(), IsEmpty());

    // Pixel 1 lies in the borrowed left half and pixel 6 in the user's own right half, which
    // starts at pixel 4.
    EXPECT_EQ(shop.pixel("ui", "both", 1, 1), kGreen);
    EXPECT_EQ(shop.pixel("ui", "both", 6, 1), kRed);
}

TEST(Bake, RedoesOnlyWhatAChangeTouchesAndDropsWhatIsGone) {
    Workshop shop;
    shop.draw("lender", "", square("part", "#0f0"));
    shop.draw("user", "data-sheet='one'", "<g id='copy' data-frame='0 0 4 4'><use href='lender.svg#part'/></g>");
    shop.draw("other", "data-sheet='two'", square("tile", "#f00"));
    // The lender has a frame but names no sheet, which is the one failure expected. The user can
    // still borrow from it.
    EXPECT_THAT(shop.bake().failures(), ElementsAre(HasSubstr("no data-sheet")));

    // The new part has no data-frame, so the lender no longer needs a sheet. The unrelated source
    // and its sheet must not be counted.
    shop.draw("lender", "", "<rect id='part' width='4' height='4' fill='#00f'/>");
    EXPECT_EQ(shop.bake().bakedCount(), 3) << "the lender, its user and the user's sheet";
    EXPECT_EQ(shop.pixel("one", "copy", 1, 1), kBlue);
    EXPECT_EQ(shop.bake().bakedCount(), 0);

    // The source now names no sheet, which leaves "two" without frames, so its file from the
    // earlier bake must go.
    shop.draw("other", "", "");
    shop.bake();
    EXPECT_FALSE(exists(shop.baked("two.png")));
}

TEST(Bake, NamesABrokenSourceAndBakesTheRest) {
    const std::string bone = "<g id='arm' data-pivot='0 0'/>";
    // Each case is the content of bad.svg, its rig, and a piece of text that the message must
    // hold. An empty rig means that no rig file is written.
    const struct {
        std::string content, rig, reason;
    } cases[] = {
        {"<g>", "", "line 1"},
        {square("x", "url(#mauve)"), "", "\"mauve\""},
        {"<use href='gone.svg#x'/>", "", "gone.svg"},
        {square("tile", "#000") + square("tile", "#fff"), "", "\"tile\""},
        {bone, "{", "bad.rig.json"},
        {bone, R"({"skeleton": "s", "include": ["lost"]})", "lost.json"},
        {bone, R"({"skeleton": "s", "movements": {"m": {"leg": "0 r1"}}})", "\"leg\""},
        {bone, R"({"skeleton": "s", "movements": {"m": {"arm": "0 q1"}}})", "\"q1\""},
        {bone, R"({"skeleton": "s", "movements": {"m": {"arm": "like arm"}}})", "like"},
    };
    for (const auto& [content, rig, reason] : cases) {
        Workshop shop;
        shop.draw("good", "data-sheet='good'", square("fine", "#f00"));
        shop.draw("bad", "data-sheet='ui'", content);
        if (!rig.empty()) shop.write("art/bad.rig.json", rig);
        // ElementsAre with a single matcher asks for exactly one failure, so a mistake must not
        // set off further ones, and it must name the source even when the fault is in the rig.
        EXPECT_THAT(shop.bake().failures(), ElementsAre(AllOf(HasSubstr("bad.svg"), HasSubstr(reason))));
        EXPECT_TRUE(exists(shop.baked("good.png"))) << reason;
    }
}

TEST(Bake, TurnsARigIntoASkeletonWithYUpward) {
    Workshop shop;
    // The boss has no bone called wing. An included library may move bones that a rig lacks,
    // whereas the rig's own movements may not, as the "leg" case above shows.
    shop.write("art/motions/lib.json",
               R"({"movements": {"att": {"time": 2, "arm": "0 | 50 y3 r20", "body": "0 x9", "wing": "0 r1"}}})");
    shop.write("art/boss.rig.json", R"({"skeleton": "boss", "include": ["lib"], "includeScale": 2,
        "movements": {"att": {"events": {"25": "atk"}, "body": "0 x1"}, "shot": {"only": ["ball"]}}})");
    shop.draw("boss", "", R"x(<style>.awake rect{fill:#00f}</style><g transform="scale(2)">
        <g id="body" data-pivot="0 -10" data-skin="trunk" data-awake="trunk_1">
          <g id="arm" data-pivot="-5 -15"><circle r="1"/></g><rect x="-2" y="-18" width="8" height="8" fill="#f00"/>
        </g><g id="ball" data-pivot="0 0" data-hidden=""><circle r="2"/></g></g>)x");
    ASSERT_THAT(shop.bake().failures(), IsEmpty());

    const json skeleton = readJson(shop.baked("boss.skel.json"));
    std::map<std::string, json> bones;
    for (const json& bone : skeleton["bones"]) bones[bone["name"]] = bone;
    // The drawing is scaled by 2 and y is turned upward, so the body's pivot (0,-10) becomes
    // (0,20). The arm's (-5,-15) becomes (-10,30), which is (-10,10) from its parent, the body.
    EXPECT_EQ(bones["body"]["pos"], json({0, 20}));
    EXPECT_EQ(bones["arm"]["pos"], json({-10, 10}));
    // The arm is drawn before the body's rect, and so must stay behind it.
    EXPECT_LT(bones["arm"]["z"], bones["body"]["z"]);
    // The picture is 16 points square with a margin of 2; the pivot is on its bottom edge, 4 points in.
    EXPECT_EQ(bones["body"]["displays"][0]["anchor"], json({0.3, 0.1}));
    // One bone yields two pictures: data-awake bakes it again with the awake class in force, whose
    // rule turns the rect blue.
    EXPECT_EQ(shop.pixel("boss", "trunk", 20, 20), kRed);
    EXPECT_EQ(shop.pixel("boss", "trunk_1", 20, 20), kBlue);

    const json& attack = skeleton["movements"]["att"];
    // The key at 50 percent of 2 seconds falls at 1. includeScale doubles y3 to 6, and turning y
    // makes it -6; the angle is not scaled.
    EXPECT_EQ(attack["tracks"]["arm"][1], json({{"t", 1}, {"y", -6}, {"angle", 20}, {"ease", "inOut"}}));
    // The rig's own track for the body replaces the library's x9. Below, the event at 25 percent
    // of the 2 seconds taken from the library comes at 0.5.
    EXPECT_EQ(attack["tracks"]["body"][0]["x"], 1);
    EXPECT_EQ(attack["events"][0]["t"], 0.5);
    // The ball is marked data-hidden, so this movement leaves it out, while "shot" names it as its
    // only bone.
    EXPECT_THAT(attack["bones"].get<std::vector<std::string>>(), testing::Not(testing::Contains("ball")));
    EXPECT_EQ(skeleton["movements"]["shot"]["bones"], json({"ball"}));
}

TEST(Bake, PosesASoldierForItsRowsAndStandsItOnItsOrigin) {
    Workshop shop;
    shop.write("conf/config_soldier.json", R"([{"ID": 7, "name": "pawn"}])");
    json rows = {{{"ID", "7_atk"}, {"seq", "001-201-202|203-001"}}}, movements;
    for (const std::string action : {"idle", "walk", "run", "hurt", "warn", "dead"}) {
        rows.push_back({{"ID", "7_" + action}, {"seq", "001"}});
        movements[action] = json::object();
    }
    // The root moves evenly, so its x is minus the percentage of time passed. The bar in the row's
    // seq ties the frame before it to the event: 001, 201 and 202 share out the time up to 40
    // percent, at 0, 20 and 40, and 203 and the last 001 the rest, at 70 and 100.
    movements["atk"] = {{"events", {{"40", "atk"}}}, {"root", "0 linear | 100 x-100"}};
    shop.write("conf/config_anim.json", rows.dump());
    shop.write("art/7.rig.json", json{{"soldier", 7}, {"movements", movements}}.dump());
    shop.draw("7", "", "<g id='root' data-pivot='0 0'><rect y='-10' width='4' height='10'/></g>");
    ASSERT_THAT(shop.bake().failures(), IsEmpty());

    for (const auto& [number, x] : std::map<std::string, int>{{"001", 0}, {"201", -20}, {"202", -40}, {"203", -70}}) {
        const json frame = shop.frame("army/army_7", "pawn_" + number);
        const std::vector<int> size = frame["size"], offset = frame["offset"], rect = frame["rect"];
        // One clear pixel surrounds the picture.
        EXPECT_EQ(offset[0] + 1 - size[0] / 2, x * 2) << number;
        // The rect ends at y = 0, the pivot, so the picture's last inked row must be the last row
        // of the frame.
        EXPECT_EQ(offset[1] + rect[3] - 1, size[1]) << number;
    }
}

}  // namespace
}  // namespace bake
