/*
 * Tests rendering, text, skeletons and layouts by building small scenes and checking pixels, draw
 * calls, quads or positions. The Drawing fixture keeps its own sheets and layout files in a
 * scratch folder on the search path, and its helpers draw the current scene on demand, so a test
 * can look, change nodes and look again. Several tests produce the same picture in two ways and
 * compare them. Screen points count y upwards from the bottom, while pixels are stored from the
 * top row down.
 */
#include <fstream>

#include "engine/Playground.h"
#include "engine/anim/Armature.h"
#include "engine/backend/Display.h"
#include "engine/render/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Resources.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/LineSheet.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutReader.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Also serves as a mask that drops the alpha byte, so comparisons see the colour alone.
constexpr std::uint32_t kWhitePixel = 0xffffff;

/// With a sheet "box" of one white frame, trimmed to the upper right 20 x 20 points of its 40 x 40.
class Drawing : public Playground {
protected:
    Drawing() {
        addSearchPath(home.path());
        Bitmap{{40, 40}, std::vector<std::uint32_t>(1600, 0xffffffff)}.save(home.path() / "box.png");
        // Scale 2 turns the 40 texels into 20 points and the full 80 x 80 into 40 x 40. The offset
        // moves the ink into the right half, so around the position of an unturned sprite it
        // covers 0 to 20 points to the right and upwards.
        write("box.json",
              R"({"scale": 2, "frames": {"box.png": {"rect": [0, 0, 40, 40], "offset": [40, 0], "size": [80, 80]}}})");
        assets().loadSheet("box");
    }

    void write(const std::string& name, std::string_view text) { std::ofstream(home.path() / name) << text; }

    /// The colours at those screen points.
    std::vector<std::uint32_t> look(const std::vector<std::pair<int, int>>& points) {
        const Bitmap picture = engine.screenshot();
        std::vector<std::uint32_t> colors;
        colors.reserve(points.size());
        // Row 0 is the top one: the point {100, 100} is in row 539, at index 539 * 960 + 100 =
        // 517540.
        for (const auto& [x, y] : points) colors.push_back(picture.pixels.at((639 - y) * 960 + x) & kWhitePixel);
        return colors;
    }

    int drawCalls() {
        Picture picture;
        Canvas canvas(engine.display(), picture, screenSize(), {960, 640}, {0, 0, 960, 640});
        director().draw(canvas);
        // Comes before the count, so that quads still waiting in a batch are included.
        canvas.flush();
        return canvas.drawCalls();
    }
};

TEST_F(Drawing, TrimmedFramesFlipTintClipAndSweep) {
    auto& flipped = scene().add<Sprite>("box.png");
    flipped.setPosition({100, 100});
    flipped.setFlipX(true);
    flipped.setColor({255, 0, 0});
    // Flipped, the ink lies to the left of the position and still above it, so of these points
    // only {90, 110} is on it.
    EXPECT_THAT(look({{90, 110}, {110, 110}, {90, 90}}), ElementsAre(0xff0000, 0, 0));

    Node& window = scene().add();
    window.setPosition({200, 100});
    window.setSize({10, 50});
    window.setClips(true);
    window.add<Sprite>("box.png");
    // The ink spans x 200 to 220, but the window ends at 210: the second point lies on ink that is
    // cut off.
    EXPECT_THAT(look({{205, 110}, {215, 110}}), ElementsAre(kWhitePixel, 0));

    auto& timer = scene().add<ProgressTimer>("box.png", ProgressTimer::Kind::radial);
    timer.setPosition({300, 100});
    timer.setPercent(25);
    // The sweep turns about the middle of the trimmed ink, {310, 110}, not about the sprite's
    // position. A quarter therefore shows only what lies above and to the right of that middle,
    // which leaves out the other two points.
    EXPECT_THAT(look({{315, 115}, {315, 105}, {305, 115}}), ElementsAre(kWhitePixel, 0, 0));
}

TEST_F(Drawing, AFrameDrawnByItsOutlineLooksExactlyAsItsWholeBoxDoes) {
    // A disc of soft-edged ink in 64 x 64 texels, and an octagon that keeps more than a texel clear of it.
    constexpr int kSide = 64;
    constexpr double kMiddle = kSide / 2.0, kInk = 24;
    std::vector<std::uint32_t> texels(kSide * kSide);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            // Alpha falls from 1 to 0 between 23 and 24 texels from the middle.
            const double alpha = std::clamp(kInk - std::hypot(x + 0.5 - kMiddle, y + 0.5 - kMiddle), 0.0, 1.0);
            const auto channel = static_cast<std::uint32_t>(std::lround(255 * alpha));
            // The colour is already multiplied by alpha: red equals it and green is half of it.
            texels[y * kSide + x] = channel << 24 | channel << 16 | (channel / 2) << 8;
        }
    SpriteFrame whole = SpriteFrame::whole(std::make_shared<Texture>(Bitmap{{kSide, kSide}, texels}), 1);
    SpriteFrame outlined = whole;
    // The division puts the flat sides, not the corners, 25.5 texels from the middle, 1.5 beyond
    // the ink. The corners then lie about 27.6 out, still within the 32 of the box.
    const double reach = (kInk + 1.5) / std::cos(M_PI / 8);
    for (int corner = 0; corner < 8; ++corner) {
        const double angle = M_PI / 8 - M_PI / 4 * corner;  // Clockwise from the top, a flat side up.
        outlined.outline.push_back({kMiddle + reach * std::sin(angle), kMiddle + reach * std::cos(angle)});
    }

    struct Pose {
        double scale, rotation;
        bool flip;
    };
    for (const Pose pose : {Pose{1, 0, false}, Pose{0.5, 0, false}, Pose{1.7, 33, true}, Pose{0.37, -71, false}}) {
        std::vector<Bitmap> pictures;
        for (const SpriteFrame& frame : {whole, outlined}) {
            // A fresh scene for each frame keeps the first pass's sprites out of the second
            // picture.
            director().runScene(std::make_unique<Node>());
            engine.step();
            // Fractions of a point make the sampling fall between texels, where a wrong outline
            // would show first.
            for (const double x : {100.5, 300.25, 700.75}) {
                auto& sprite = scene().add<Sprite>();
                sprite.setFrame(std::make_shared<SpriteFrame>(frame));
                sprite.setPosition({x, 320.4});
                sprite.setScale(pose.scale);
                sprite.setRotation(pose.rotation);
                sprite.setFlipX(pose.flip);
                sprite.setOpacity(x > 500 ? 0.6 : 1);
            }
            pictures.push_back(engine.screenshot());
        }
        // Without this, two pictures of nothing but opaque black would pass as equal. The
        // comparison after it allows no tolerance at all.
        EXPECT_LT(std::ranges::count(pictures[0].pixels, 0xff000000U), 960 * 640);
        EXPECT_TRUE(pictures[0].pixels == pictures[1].pixels) << "scale " << pose.scale << ", turned " << pose.rotation;
    }
}

TEST_F(Drawing, TheWindowShowsWhatAScreenshotShows) {
    // Drawn into the window's frame upside down and turned the right way up: clipped, tinted, turned and sub-pixel
    // pictures all come out as they do in a screenshot.
    Node& window = scene().add();
    window.setPosition({200.5, 100.25});
    window.setSize({37, 51});
    window.setClips(true);
    for (int i = 0; i < 30; ++i) {
        auto& inside = window.add<Sprite>("box.png");
        inside.setPosition({1.5 * i, 0.75 * i});
        inside.setRotation(7.0 * i);
        // Green reaches 8 * 29 = 232 and so still fits into a byte.
        inside.setColor({255, static_cast<std::uint8_t>(8 * i), 0});
    }
    for (int i = 0; i < 40; ++i) {
        auto& loose = scene().add<Sprite>("box.png");
        // The row runs from {0, 600} down to {908.7, 50.1}, while the scale grows from 0.5 to 2.45
        // and the opacity factor from 0.3 to 0.963.
        loose.setPosition({23.3 * i, 600 - 14.1 * i});
        loose.setScale(0.5 + 0.05 * i);
        loose.setOpacity(0.3 + 0.017 * i);
    }
    Picture picture;
    Display& display = engine.display();
    display.record(
        screenSize(), [](Canvas& canvas) { director().draw(canvas); }, picture);
    display.draw(picture);
    display.handOver();
    const Bitmap shown = display.windowPixels();
    // The scene is not stepped between the two pictures, so they must show the same.
    const Bitmap screenshot = engine.screenshot();
    ASSERT_EQ(shown.size, screenshot.size);
    // Makes sure that there is something to compare; two black pictures would agree as well.
    EXPECT_GT(std::ranges::count_if(shown.pixels, [](std::uint32_t pixel) { return (pixel & kWhitePixel) != 0; }),
              5000);
    // Turned, a triangle's edges round a sub-pixel differently: a few channels may differ by one step.
    int differing = 0, most = 0;
    for (std::size_t i = 0; i < shown.pixels.size(); ++i)
        for (int channel = 0; channel < 3; ++channel) {
            const auto level = [channel](std::uint32_t pixel) {
                return static_cast<int>(pixel >> (8 * channel) & 0xff);
            };
            const int difference = std::abs(level(shown.pixels[i]) - level(screenshot.pixels[i]));
            // Counts colour channels, not pixels, so one pixel can add up to three.
            differing += difference > 0 ? 1 : 0;
            most = std::max(most, difference);
        }
    EXPECT_LE(most, 1);
    EXPECT_LT(differing, 1000);
}

TEST_F(Drawing, AClipThatEndsHalfwayThroughARowCutsTheWindowWhereItCutsAScreenshot) {
    Node& window = scene().add();
    window.setPosition({200, 100.5});
    window.setSize({10, 50});
    window.setClips(true);
    // The sprite's position comes to y 95.25 on the screen, so its ink reaches from there to
    // 115.25 and crosses the clip's edge at 100.5, in the middle of a pixel row.
    window.add<Sprite>("box.png").setPosition({0, -5.25});  // White across the clip's lower edge.
    Picture picture;
    Display& display = engine.display();
    display.record(
        screenSize(), [](Canvas& canvas) { director().draw(canvas); }, picture);
    display.draw(picture);
    const Bitmap shown = display.windowPixels();
    const Bitmap screenshot = engine.screenshot();
    ASSERT_EQ(shown.size, screenshot.size);
    std::vector<int> rowsThatDiffer;
    for (int row = 0; row < shown.size.height; ++row)
        for (int x = 0; x < shown.size.width; ++x)
            if (const std::size_t i = std::size_t{1} * row * shown.size.width + x;
                (shown.pixels[i] & kWhitePixel) != (screenshot.pixels[i] & kWhitePixel)) {
                rowsThatDiffer.push_back(row);
                // One entry for a row is enough: a failure then lists the rows, not each pixel.
                break;
            }
    EXPECT_THAT(rowsThatDiffer, testing::IsEmpty());
}

TEST_F(Drawing, ATintThatKeepsLightRaisesItsColourToFullBrightness) {
    Bitmap{{40, 40}, std::vector<std::uint32_t>(1600, 0xff808080)}.save(home.path() / "grey.png");
    write("grey.json",
          R"({"scale": 2, "frames": {"grey.png": {"rect": [0, 0, 40, 40], "offset": [0, 0], "size": [40, 40]}}})");
    assets().loadSheet("grey");
    const auto channels = [](std::uint32_t pixel) {
        return std::array<int, 3>{static_cast<int>(pixel >> 16 & 0xff), static_cast<int>(pixel >> 8 & 0xff),
                                  static_cast<int>(pixel & 0xff)};
    };
    // Allows each channel to be off by 2 for rounding.
    const auto near = [](std::array<int, 3> expected) {
        return ElementsAre(testing::AllOf(testing::Ge(expected[0] - 2), testing::Le(expected[0] + 2)),
                           testing::AllOf(testing::Ge(expected[1] - 2), testing::Le(expected[1] + 2)),
                           testing::AllOf(testing::Ge(expected[2] - 2), testing::Le(expected[2] + 2)));
    };
    const struct {
        Color tint;
        bool keepsLight = false;
        // The picture's grey is 128. Under a plain tint, red 224 gives 224 * 128 / 255, about 112;
        // raised 1.7 times that is about 191.
        std::array<int, 3> grey{};  ///< What a picture of mid grey becomes.
    } cases[] = {
        {{224, 73, 126}, false, {112, 37, 63}},   // a plain tint darkens
        {{224, 73, 126}, true, {191, 62, 107}},   // raised 1.7 times; red goes past white by a second quad
        {{188, 252, 131}, true, {110, 146, 76}},  // a bright tint is raised only to full brightness
        {kWhite, true, {128, 128, 128}},
    };
    for (const auto& test : cases) {
        scene().removeAllChildren();
        auto& sprite = scene().add<Sprite>("grey.png");
        sprite.setPosition({100, 100});
        sprite.setColor(test.tint);
        sprite.setTintKeepsLight(test.keepsLight);
        EXPECT_THAT(channels(look({{100, 100}}).front()), near(test.grey)) << test.keepsLight;
        // Holds for the tint that takes a second quad too: both quads belong to one batch.
        EXPECT_EQ(drawCalls(), 1);
    }
}

TEST_F(Drawing, OneTextureIsOneBatchAndWhatIsOffTheScreenNone) {
    scene().add<ColorLayer>(kWhite, kOpaque).setPosition({-2000, 0});
    // Additive and ordinary sprites alternate, so a change of blending must not end the batch. The
    // layer lies wholly to the left of the screen and must not add a call.
    for (int i = 0; i < 1500; ++i) scene().add<Sprite>("box.png").setAdditive(i % 2 == 0);
    EXPECT_EQ(drawCalls(), 1);

    scene().removeAllChildren();
    // Each sprite is followed by its own layer, so the texture changes with every node and gives 5
    // * 2 = 10 calls. Grouped by texture, all sprites go into one call and all layers into
    // another.
    for (int i = 0; i < 5; ++i) scene().add<Sprite>("box.png").add<ColorLayer>(kWhite, kOpaque);
    EXPECT_EQ(drawCalls(), 10);
    scene().setGroupsByTexture(true);
    EXPECT_EQ(drawCalls(), 2);
}

/// A line of the floating numbers' font as it was drawn before lines had their own sheet: letter by letter.
class LetterByLetter : public Node {
public:
    explicit LetterByLetter(const std::string& text) : font_(assets().font(kNumbers)) {
        // at() throws for a letter that the font lacks.
        for (const char letter : text) letters_.push_back(&font_->glyphs.at(letter));
        double width = 0;
        for (const BitmapFont::Glyph* glyph : letters_) width += glyph->advance;
        setSize({width, font_->lineHeight});
        setAnchor({0.5, 0.5});
    }

    static constexpr const char* kNumbers = "gui/GUI/myfont.fnt";

protected:
    void draw(Canvas& canvas, const Transform& toScreen, double opacity) override {
        double pen = 0;
        for (const BitmapFont::Glyph* glyph : letters_) {
            canvas.keepSmooth(toScreen, glyph->frame);
            canvas.drawFrame(toScreen.shifted({pen, 0}), glyph->frame, {color(), opacity});
            // The pen moves in the node's own units; toScreen brings in scale and position.
            pen += glyph->advance;
        }
    }

private:
    // Must be held as long as letters_ is used, since those pointers lead into this font's glyphs.
    std::shared_ptr<const BitmapFont> font_;
    std::vector<const BitmapFont::Glyph*> letters_;
};

/// The quads that the scene is drawn with.
long quadsOf(Display& display) {
    Picture picture;
    display.record(
        screenSize(), [](Canvas& canvas) { director().draw(canvas); }, picture);
    long quads = 0;
    // Four vertices make a quad.
    for (const Picture::Run& run : picture.runs()) quads += static_cast<long>(run.vertices.size() / 4);
    return quads;
}

TEST_F(Drawing, SmallBitmapTextIsOneQuadALineAndLooksAsItsLettersDo) {
    struct Case {
        std::string text;
        double scale;
        double opacity;
    };
    const std::vector<Case> cases{{"-1234", 0.3, 1}, {"+5", 0.3, 1},      {"-9087", 0.3, 0.5},
                                  {"-60", 0.12, 1},  {"+4321", 0.2, 0.8}, {"-7", 0.05, 1}};
    // Builds the same row of labels with whichever kind make adds, so the two pictures differ in
    // nothing but the way the text is drawn.
    const auto show = [&](auto make) {
        scene().removeAllChildren();
        engine.step();
        for (std::size_t i = 0; i < cases.size(); ++i) {
            Node& label = make(cases[i].text);
            // Fractions of a point are part of the test: the labels must agree between pixels too.
            label.setPosition({130.0 + 140 * static_cast<double>(i), 320.5 + 37.25 * static_cast<double>(i % 2)});
            label.setScale(cases[i].scale);
            label.setOpacity(kOpaque * cases[i].opacity);
            label.setColor({255, 0, 128});
        }
        return engine.screenshot();
    };
    const Bitmap letters = show([](const std::string& text) -> Node& { return scene().add<LetterByLetter>(text); });
    const Bitmap lines =
        show([](const std::string& text) -> Node& { return scene().add<BitmapLabel>(text, LetterByLetter::kNumbers); });
    // The scene still holds the labels of the second call, one quad for each of the six lines.
    EXPECT_EQ(quadsOf(engine.display()), static_cast<long>(cases.size()));

    // The letters of a line are shrunk one by one, as their mipmaps are, and placed to the texel, so the two differ
    // only by how the smoothing falls between texels.
    long inked = 0;
    long differing = 0;
    int worst = 0;
    double total = 0;
    for (std::size_t i = 0; i < letters.pixels.size(); ++i)
        for (int shift = 0; shift < 24; shift += 8) {
            // The shifts 0, 8 and 16 pick blue, green and red; alpha is left out.
            const int before = static_cast<int>((letters.pixels[i] >> shift) & 0xff);
            const int after = static_cast<int>((lines.pixels[i] >> shift) & 0xff);
            inked += before > 0 ? 1 : 0;
            // A difference counts here only above 24 levels; smaller ones enter the mean alone.
            differing += std::abs(before - after) > 24 ? 1 : 0;
            worst = std::max(worst, std::abs(before - after));
            total += std::abs(before - after);
        }
    EXPECT_GT(inked, 5000);
    // The total also takes in channels that only the line sheet inked, but the divisor counts the
    // letters' ink, so stray ink raises the mean.
    EXPECT_LT(total / static_cast<double>(inked), 2.0) << "mean difference of inked channels";
    EXPECT_LT(differing, inked / 100) << "worst " << worst;
}

TEST_F(Drawing, LargeBitmapTextIsDrawnLetterByLetter) {
    auto& label = scene().add<BitmapLabel>("-123", LetterByLetter::kNumbers);
    label.setPosition({480, 320});
    label.setScale(0.3);
    // At this scale the whole line comes from the sheet as one quad; enlarged below, it takes one
    // for each of its four characters.
    EXPECT_EQ(quadsOf(engine.display()), 1);
    // Shown larger than the font's mipmap of a quarter of its size, the letters keep their detail.
    label.setScale(0.6);
    EXPECT_EQ(quadsOf(engine.display()), 4);
}

TEST_F(Drawing, LinesGiveWayOnlyOnceNoPictureStillToBeShownUsesThem) {
    const auto font = assets().font(LetterByLetter::kNumbers);
    LineSheet& sheet = font->lines();
    // Asks the sheet for the text "-number" on behalf of the given canvas. The letters are passed
    // with their starting positions, each one the sum of the advances before it. Null means that
    // the sheet gives no line.
    const auto find = [&](int number, std::uint64_t canvas) {
        const std::string text = "-" + std::to_string(number);
        std::vector<std::pair<const SpriteFrame*, double>> letters;
        double pen = 0;
        for (const char letter : text) {
            letters.emplace_back(&font->glyphs.at(letter).frame, pen);
            pen += font->glyphs.at(letter).advance;
        }
        return sheet.find(text, letters, canvas);
    };
    // A canvas makes at most 32 new lines; those it has made it finds again.
    std::uint64_t canvas = 1;
    // The first call makes the line and the second must find the same frame. With 10001 to 10031
    // that makes 32 new lines, so 10032 is refused, while 10000 costs nothing.
    EXPECT_EQ(find(10000, canvas), find(10000, canvas));
    for (int number = 10001; number < 10032; ++number) EXPECT_NE(find(number, canvas), nullptr) << number;
    EXPECT_EQ(find(10032, canvas), nullptr) << "a 33rd new line in one canvas";
    EXPECT_NE(find(10000, canvas), nullptr) << "an old one";

    // Each canvas draws new lines first and then all the old ones, until there is no room: a line that the canvas
    // before drew may still wait to be shown, and is never drawn over.
    std::map<int, Rect> held;
    // Starts beyond the numbers used above and counts on without repeating, so each line asked for
    // in the inner loop is new.
    int number = 20000;
    bool full = false;
    for (canvas = 2; canvas < 100 && !full; ++canvas) {
        std::map<int, Rect> made;
        // Stops at the 32 that one canvas may make, so a null in here means that room has run out
        // and not that the canvas has reached its limit.
        for (; made.size() < 32; ++number) {
            const SpriteFrame* line = find(number, canvas);
            full = line == nullptr;
            if (full) break;
            made[number] = line->uv;
        }
        // Asking for an old line also marks it as used by this canvas, which is what must protect
        // it from the next one. An unchanged place in the sheet shows that it was not made anew.
        for (const auto& [old, uv] : held) {
            const SpriteFrame* line = find(old, canvas);
            ASSERT_NE(line, nullptr) << old << " on canvas " << canvas;
            EXPECT_EQ(line->uv, uv) << old << " was drawn over on canvas " << canvas;
        }
        // Numbers do not repeat, so merge moves over all the new lines; from the next canvas on
        // they are checked as old ones.
        held.merge(made);
    }
    // If canvas N ran out of room, the loop's increment has left canvas at N + 1, and number is
    // still the refused line. The last check therefore asks for that same line on canvas N + 2.
    EXPECT_TRUE(full);
    EXPECT_GT(held.size(), 200u);
    // The canvas after next may draw over them.
    EXPECT_NE(find(number, canvas + 1), nullptr);
}

TEST_F(Drawing, ThePurgeSparesWhatIsHeld) {
    Node& holder = scene().add<Sprite>("box.png");
    assets().dropUnused();
    EXPECT_TRUE(assets().hasFrame("box.png"));
    holder.removeFromParent();
    // The step lets the removed sprite go before the second purge; holder must not be used from
    // here on.
    engine.step();
    assets().dropUnused();
    EXPECT_FALSE(assets().hasFrame("box.png"));
}

TEST_F(Drawing, SkeletonsPoseTheirBonesAndReportEveryEventOnce) {
    write("arm.skel.json",
          R"({"bones": [{"name": "arm", "pos": [10, 0]}, {"name": "pt", "parent": "arm", "pos": [0, 50]}],
        "movements": {"spin": {"duration": 0.05, "loop": true, "events": [{"t": 0, "name": "a"}, {"t": 0.049, "name": "b"}]},
                      "swing": {"duration": 1, "tracks": {"arm": [{"t": 0}, {"t": 1, "angle": 90}]}}}})");
    assets().loadSkeleton("arm");
    auto& arm = scene().add<Armature>("arm");
    std::map<std::string, int> counts;
    arm.onFrameEvent = arm.onLoopComplete = arm.onComplete = [&](const std::string& name) { ++counts[name]; };
    for (const double scale : {1.0, 2.5, 10.0}) {
        counts.clear();
        director().setTimeScale(scale);
        arm.play("spin");
        // Waits one second of game time at each scale, which is 1 / 0.05 = 20 rounds. "a" sits at
        // time 0 and so comes once more at the start of round 21. At scale 10 a single step covers
        // several rounds, and none of their events may be lost or doubled.
        wait(1 / scale);
        EXPECT_EQ(counts, (std::map<std::string, int>{{"a", 21}, {"b", 20}, {"spin", 20}})) << scale;
    }
    arm.play("swing");
    // The time scale is still 10, so this runs far past the movement's one second. It must
    // complete once and keep its last pose.
    wait(1);
    EXPECT_EQ(counts["swing"], 1);
    // Turned by 90 degrees clockwise, the offset {0, 50} becomes {50, 0}; with the arm at 10 that
    // makes 60.
    EXPECT_NEAR(arm.bonePosition("pt").x, 60, 1e-9);
    EXPECT_NEAR(arm.boneAngle("pt"), 90, 1e-9);
}

TEST_F(Drawing, APictureHoldsTheTexturesOfItsLastFrameOnly) {
    Picture picture;
    const auto texture = std::make_shared<Texture>(Bitmap{{1, 1}, {kWhitePixel}});
    picture.clear({960, 640});
    for (int run = 0; run < 3; ++run) picture.add().texture = texture;
    picture.clear({960, 640});
    picture.add();
    // Only the local pointer is left, so the runs cleared away no longer hold the texture.
    EXPECT_EQ(texture.use_count(), 1);
    EXPECT_EQ(picture.runs().size(), 1u);
}

TEST_F(Drawing, WhileAFrameIsHandedOverTheNextComesOutWholeAndWhatItLetGoOfGoesAfterwards) {
    // Thousands of large quads keep the renderer's hand-over thread busy for a while.
    for (int row = 0; row < 50; ++row)
        for (int column = 0; column < 80; ++column)
            scene().add<Sprite>("box.png").setPosition({10.0 * column, 8.0 * row});
    auto& marker = scene().add<Sprite>();
    marker.setFrame(std::make_shared<SpriteFrame>(SpriteFrame::whole(
        std::make_shared<Texture>(Bitmap{{20, 20}, std::vector<std::uint32_t>(400, 0xffff0000)}), 1)));
    // A weak pointer, so that the test itself does not keep the texture alive.
    const std::weak_ptr<Texture> shown = marker.frame()->texture;
    marker.setPosition({900, 600});
    const auto paint = [](Canvas& canvas) { director().draw(canvas); };
    Display& display = engine.display();
    Picture picture;
    display.record(screenSize(), paint, picture);
    ASSERT_THAT(look({{900, 600}, {30, 30}}), ElementsAre(0xff0000, kWhitePixel));

    std::vector<std::uint32_t> meanwhile;
    // The function runs while the first picture is being handed over. It removes the marker,
    // records the scene anew into the same picture and takes a screenshot, none of which may
    // disturb the hand-over or be disturbed by it.
    display.present(picture, [&] {
        marker.removeFromParent();
        engine.step();
        display.record(screenSize(), paint, picture);  // Lets go of the red texture, still queued for the renderer.
        EXPECT_TRUE(shown.expired());
        meanwhile = look({{900, 600}, {30, 30}});
    });
    EXPECT_THAT(meanwhile, ElementsAre(0, kWhitePixel));
    // Looks again after present has returned, to see that the older picture has not come back.
    EXPECT_THAT(look({{900, 600}, {30, 30}}), ElementsAre(0, kWhitePixel));
}

TEST_F(Drawing, SkeletonsReadAheadArriveAtTheNextStepOrFailThere) {
    write("arm.skel.json", R"({"bones": [{"name": "arm", "pos": [10, 0]}], "movements": {}})");
    write("torn.skel.json", R"({"bones": [)");
    std::vector<std::string> arrived;
    for (const std::string name : {"arm", "torn"}) {
        assets().readSkeletonAhead(name);
        // The name is captured by value, as the callback runs when the loop variable is gone.
        assets().loadSkeletonAsync(name, scene(), [&arrived, name] { arrived.push_back(name); });
    }
    // Even a skeleton that was read ahead must not arrive within the call itself.
    EXPECT_TRUE(arrived.empty());
    EXPECT_THAT([this] { wait(kStep); }, ThrowsMessage<Fault>(HasSubstr("torn.skel.json")));
    // "arm" was asked for first and is delivered before the fault of "torn" ends the step.
    EXPECT_THAT(arrived, ElementsAre("arm"));
    EXPECT_NE(assets().skeleton("arm"), nullptr);
}

TEST_F(Drawing, TextWrapsAndShrinksBeforeItIsClipped) {
    for (const std::string text :
         {"Hold the line until the storm has passed", "嵐が過ぎるまで戦線を守り抜くのだ、勇者たちよ",
          "รักษาแนวรบไว้จนกว่าพายุจะผ่านพ้นไป", "اصمدوا في الخط حتى تمر العاصفة"}) {
        auto& label = scene().add<Label>(text, 30);
        label.setSize({120, 70});
        // Wrapping and a size below 30 are enough for this box; the 60 x 16 box further down is
        // too small even so.
        EXPECT_FALSE(label.isClipped()) << text;
        EXPECT_LT(label.fittedFontSize(), 30) << text;
        scene().setScale(0.5);
        // The shown size follows the scale on the screen, while the fitted size stays as it was.
        EXPECT_DOUBLE_EQ(label.shownFontSize(), label.fittedFontSize() / 2) << text;
        scene().setScale(1);
        label.setSize({60, 16});
        EXPECT_TRUE(label.isClipped()) << text;
    }
}

TEST_F(Drawing, TextKeepsToTheNamedSideWhicheverWayItRuns) {
    constexpr int kBox = 400;
    for (const char* text : {"Speed", "السرعة"}) {
        for (const Align side : {Align::start, Align::end}) {
            scene().removeAllChildren();
            auto& label = scene().add<Label>(text);
            label.setSize({kBox, 40});
            label.setPosition({480, 320});
            label.setAlign(side);
            const Rect box = label.screenBox();
            std::vector<std::pair<int, int>> leftHalf;
            leftHalf.reserve(kBox / 2);
            // Samples one row of pixels through the left half of the box, 3 points below its
            // middle.
            for (int x = 0; x < kBox / 2; ++x) leftHalf.emplace_back(box.x + x, box.center().y - 3);
            const bool inked = std::ranges::any_of(look(leftHalf), [](std::uint32_t color) { return color != 0; });
            // Start means left for the Arabic word too. At the end side the left half must stay
            // empty, which needs words shorter than half the box.
            EXPECT_EQ(inked, side == Align::start) << text;
        }
    }
}

TEST_F(Drawing, LayoutsPinRepeatAndInclude) {
    write("part.json", R"({"size": [20, 10], "children": [{"name": "dot"}]})");
    write("page.json", R"({"size": "screen", "children": [{"name": "right_top", "children": [
        {"name": "pt_#", "include": "part", "pos": [-100, -50], "repeat": {"count": 3, "columns": 2, "step": [30, -20]}}]}]})");
    const Node& page = scene().addChild(loadLayout("page"));
    // The top right corner is {960, 640}, so pt_1 lies at {860, 590} and pt_2 one step of 30 to
    // the right. With two columns pt_3 begins the second row at {860, 570}; its 20 x 10 box,
    // centred there, starts at {850, 565}.
    EXPECT_EQ(page.get("right_top/pt_2/dot").screenPosition(), (Vec2{890, 590}));
    EXPECT_EQ(page.get("right_top/pt_3").screenBox(), (Rect{850, 565, 20, 10}));
}

TEST_F(Drawing, BrokenContentIsNamed) {
    write("torn.json", "{");
    write("typo.json", R"({"children": [{"szie": [1, 1]}]})");
    write("lame.skel.json", R"({"bones": [{"name": "a", "displays": [{"frame": "lost.png"}]}], "movements": {}})");
    write("bare.json", R"({"scale": 2})");
    // With the picture in place, the only thing the sheet "bare" lacks is its frames.
    std::filesystem::copy(home.path() / "box.png", home.path() / "bare.png");
    // Each key is text that the fault's message must contain. The broken skeleton appears twice
    // because its fault must name both the lost frame and the file that asks for it.
    const std::map<std::string, std::function<void()>> cases{{"absent", [] { loadLayout("absent"); }},
                                                             {"torn", [] { loadLayout("torn"); }},
                                                             {"szie", [] { loadLayout("typo"); }},
                                                             {"bare", [] { assets().loadSheet("bare"); }},
                                                             {"lost.png", [] { assets().loadSkeleton("lame"); }},
                                                             {"lame.skel.json", [] { assets().loadSkeleton("lame"); }},
                                                             {"center/ok", [] { scene().get("center/ok"); }}};
    for (const auto& [culprit, attempt] : cases) EXPECT_THAT(attempt, ThrowsMessage<Fault>(HasSubstr(culprit)));
}

}  // namespace
}  // namespace engine
