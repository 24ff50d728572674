/*
 * Draws art sources onto one board and saves it as a picture. The arguments are sorted into a
 * request, then the chosen command runs once for each source and adds its pictures to the shared
 * board. Previews show the drawing itself, strips show movements pose by pose, and contacts show a
 * rig's stance, a movement's first pose or portraits, along with loose frames and views. The
 * picture is written only after every source has succeeded.
 */
#include "review/Review.h"

#include "art/Soldier.h"
#include "engine/base/Fault.h"
#include "review/Board.h"

#include <algorithm>

namespace bake {
namespace fs = std::filesystem;
namespace {

constexpr const char* kUsage =
    "usage: karnvolt-bake [preview|strip|contact OUT.png SOURCE... [OPTION...]]; see content/art/README.md";
// Applies to rigs other than soldiers, whose pictures come from their planned shots.
constexpr int kFramesPerMovement = 8;
/// What the battle multiplies soldiers by: the enemy's, the player's awakened ones and the enemy's awakened ones.
constexpr Pixel kTints[] = {{188, 252, 131}, {224, 73, 126}, {48, 91, 233}};

/// The words after the output's name, which may come in any order.
struct Request {
    fs::path projectRoot;
    std::vector<fs::path> sources;
    std::set<std::string> words;
    double zoom = 1;
    Look look = Look::normal;

    fs::path artFolder() const { return projectRoot / "content/art"; }
    RigScript scriptOf(const fs::path& source) const { return RigScript::read(RigScript::beside(source), artFolder()); }
};

// The order of the tests decides what a word means: a source, a folder, a zoom, the awake look,
// and only then a free word. Free words are kept unchecked; the commands take them as movement
// names or as options such as "tints". A word that names an existing folder counts as a source.
Request readRequest(const fs::path& projectRoot, const std::vector<std::string>& arguments) {
    Request request{projectRoot};
    for (const std::string& word : arguments) {
        if (word.ends_with(".svg"))
            request.sources.emplace_back(word);
        else if (fs::is_directory(word))
            std::ranges::copy_if(filesUnder(word), std::back_inserter(request.sources),
                                 [](const fs::path& file) { return file.extension() == ".svg"; });
        else if (word.find_first_not_of(".0123456789") == word.npos)
            request.zoom = toNumber(word);
        else if (word == "awake")
            request.look = Look::awake;
        else
            request.words.insert(word);
    }
    if (request.sources.empty()) engine::fail("{}", kUsage);
    return request;
}

// Multiplies each colour channel and keeps the alpha: 200 under a tint of 188 gives 147. The image
// comes by value, so the caller can tint the same one several times.
Image tinted(Image image, const Pixel& tint) {
    for (Pixel& pixel : image.pixels)
        for (const auto channel : {&Pixel::red, &Pixel::green, &Pixel::blue})
            pixel.*channel = uint8_t(pixel.*channel * tint.*channel / 255);
    return image;
}

void addPreview(Board& board, const Request& request, const fs::path& source) {
    const Drawing drawing(source, request.artFolder());
    const Element& root = drawing.root();
    // A view written in the drawing wins over the measured bounds.
    const Box box = root.has("data-view") ? Box::parse(root.get("data-view")) : drawing.bounds(root, request.look);
    board.add(drawing.render(root, box, request.zoom, request.look), source.filename().string());
}

/// A movement's poses with their captions: for a soldier its baked frames, otherwise even steps and each event.
std::vector<std::pair<std::string, Element>> posesOf(const Rig& rig, const Movement& movement, const Request& request) {
    std::vector<std::pair<std::string, Element>> poses;
    if (rig.script().soldier != 0) {
        const SoldierRows rows = readSoldierRows(request.projectRoot / "content/conf")[rig.script().soldier];
        // Shots are matched by address, so `movement` must be the very element of the rig's
        // script, as `addStrips` passes it, and not a copy.
        for (const auto& [number, shot] : planShots(rig.script(), rows))
            if (shot.movement == &movement) poses.emplace_back(number, rig.posed(movement, shot.time));
        return poses;
    }
    // Events go in first, and `emplace` leaves an existing time alone, so an event that falls on
    // an even step keeps its caption. The map also puts both kinds in order of time.
    std::map<double, std::string> moments(movement.events.begin(), movement.events.end());
    // A loop is divided by 8 and stops at 0.875, because its end is its start again. Other
    // movements are divided by 7, so that the last picture shows the end at 1.
    for (int step = 0; step < kFramesPerMovement; ++step)
        moments.emplace(step / (kFramesPerMovement - (movement.loops ? 0.0 : 1.0)), "");
    for (const auto& [time, event] : moments)
        poses.emplace_back(fmt::format("{:.0f}% {}", time * 100, event), rig.posed(movement, time));
    return poses;
}

void addStrips(Board& board, const Request& request, const fs::path& source) {
    const Drawing drawing(source, request.artFolder());
    const Rig rig(drawing, request.scriptOf(source));
    // A ground line at height 0 with a small tick at the origin. It is the first child below, so
    // the art is painted over it.
    const Element ground{"path", {{"d", "M-4000 0H4000M0-5V5"}, {"stroke", "#fff"}, {"opacity", ".5"}}};
    for (const Movement& movement : rig.script().movements) {
        if (!request.words.empty() && !request.words.contains(movement.name)) continue;
        const auto poses = posesOf(rig, movement, request);
        // One box around all poses gives the pictures of a movement the same size and origin, so
        // the motion can be compared from one to the next.
        Box box{-1, -1, 2, 2};
        for (const auto& [caption, art] : poses) box = box.united(drawing.bounds(art, request.look));
        for (const auto& [caption, art] : poses)
            board.add(drawing.render({.children = {ground, art}}, box, request.zoom, request.look),
                      movement.name + ' ' + caption);
        // A soldier's movements run on in the same line, while those of others get a line each.
        if (rig.script().soldier == 0) board.endLine();
    }
    board.endLine();
}

void addContacts(Board& board, const Request& request, const fs::path& source) {
    const Drawing drawing(source, request.artFolder());
    const auto add = [&](const Element& art, const Box& box, const std::string& caption) {
        const Image image = drawing.render(art, box, request.zoom, request.look);
        // The tints start from the plain image, even when "black" has changed the first picture.
        board.add(request.words.contains("black") ? tinted(image, {}) : image, caption);
        if (request.words.contains("tints"))
            for (const Pixel& tint : kTints) board.add(tinted(image, tint), "");
    };
    if (fs::exists(RigScript::beside(source))) {
        const Rig rig(drawing, request.scriptOf(source));
        if (request.words.contains("portraits")) {
            for (const Portrait& portrait : rig.script().portraits) board.add(rig.portrait(portrait), portrait.frame);
        } else {
            const Movement* movement = &rig.stance();
            // Words that name no movement are passed over. The set is sorted, so if several name
            // one, the last in that order wins.
            for (const std::string& word : request.words)
                if (const Movement* named = rig.script().find(word)) movement = named;
            const Element art = rig.posed(*movement, 0);
            add(art, drawing.bounds(art, request.look), source.stem().string());
        }
    }
    // Frames and views appear only when no free word was given. A zoom or "awake" is stored
    // elsewhere and doesn't count as one.
    if (!request.words.empty()) return;
    for (const auto& cutouts : {drawing.frames(), drawing.views()})
        for (const Cutout& cutout : cutouts) add(cutout.art, cutout.box, cutout.name);
}

}  // namespace

void review(const fs::path& projectRoot, const std::vector<std::string>& arguments) {
    const std::map<std::string, void (*)(Board&, const Request&, const fs::path&)> commands = {
        {"preview", addPreview}, {"strip", addStrips}, {"contact", addContacts}};
    // At least three arguments are needed: the command, the output and something to draw. The name
    // of the output is checked before any drawing starts.
    if (arguments.size() < 3 || !commands.contains(arguments[0]) || !arguments[1].ends_with(".png"))
        engine::fail("{}", kUsage);
    const Request request = readRequest(projectRoot, {arguments.begin() + 2, arguments.end()});
    Board board(request.artFolder());
    for (const fs::path& source : request.sources) {
        try {
            commands.at(arguments[0])(board, request, source);
        } catch (const std::exception& error) {
            // Adds the source's path to the message, since one run may draw many. The first
            // failure ends the run.
            engine::fail("{}: {}", source.string(), error.what());
        }
    }
    board.finish().save(arguments[1]);
}

}  // namespace bake
