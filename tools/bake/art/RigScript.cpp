/*
 * Reads a rig's JSON and the motion libraries it includes, and turns them into movements and
 * portraits. `Merger` takes the libraries first and the rig last, since later files replace single
 * tracks and settings of earlier ones. Tracks stay text until all files are in; then each `like`
 * is resolved, the `every` tracks fill the gaps and `Track::parse` reads the result. A library's
 * movement therefore also follows what the rig changes in its model.
 */
#include "art/RigScript.h"

#include "art/Text.h"
#include "engine/base/Fault.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace bake {
namespace fs = std::filesystem;
namespace {

/// No honest chain of `include` or `like` is this long.
constexpr int kDeepest = 16;

struct TrackText {
    std::string text;
    // The rig's `includeScale` for a library's track, 1 for the rig's own.
    double reach = 1;
};
using TrackTexts = std::map<std::string, TrackText>;

/// A movement as the files so far have written it.
struct Draft {
    Json settings = Json::object();
    TrackTexts tracks;
};

std::set<std::string> boneList(const Json& settings, const char* member) {
    std::set<std::string> bones;
    // One entry may name several bones: ["arm hand", "head"] gives three.
    for (const Json& entry : settings.value(member, Json::array()))
        for (const std::string& bone : split(entry.get<std::string>())) bones.insert(bone);
    return bones;
}

Track trackOf(const TrackTexts& texts, const std::string& bone, int depth = 0) {
    const auto found = texts.find(bone);
    if (found == texts.end() || depth > kDeepest) engine::fail("there is no track \"{}\" to be like", bone);
    // An empty text leaves the bone without a track in `finish`, but another track may still be
    // like it and then gets this one.
    if (found->second.text.empty()) return Track::parse("0");
    return Track::parse(found->second.text, found->second.reach,
                        [&](const std::string& other) { return trackOf(texts, other, depth + 1); });
}

/// Lays one file over another, bone by bone.
class Merger {
public:
    /// Gives the bones that the file names.
    std::set<std::string> add(const Json& file, double reach) {
        std::set<std::string> named;
        const auto addTracks = [&](TrackTexts& tracks, const std::string& bones, const Json& text) {
            if (!text.is_string()) engine::fail("\"{}\" is neither a setting nor a track", bones);
            for (const std::string& bone : split(bones)) {
                tracks[bone] = {text.get<std::string>(), reach};
                named.insert(bone);
            }
        };
        const Json every = file.value("every", Json::object()), movements = file.value("movements", Json::object());
        for (const auto& [bones, text] : every.items()) addTracks(every_, bones, text);
        for (const auto& [name, movement] : movements.items()) {
            // A movement keeps the place given by the first file that has it, even if later files
            // rewrite it.
            if (!drafts_.contains(name)) order_.push_back(name);
            Draft& draft = drafts_[name];
            // With a `like` the movement starts afresh from its model, dropping what earlier files
            // wrote under its name.
            if (movement.contains("like")) draft = {};
            for (const auto& [member, value] : movement.items()) {
                if (hasWord("time loop events like only hide show about", member))
                    draft.settings[member] = value;
                else
                    addTracks(draft.tracks, member, value);
            }
            for (const char* list : {"only", "hide", "show"}) named.merge(boneList(movement, list));
        }
        return named;
    }

    std::vector<Movement> movements() const {
        std::vector<Movement> movements;
        movements.reserve(order_.size());
        for (const std::string& name : order_) movements.push_back(finish(name));
        return movements;
    }

private:
    Draft resolved(const std::string& name, int depth = 0) const {
        if (!drafts_.contains(name) || depth > kDeepest) engine::fail("there is no movement \"{}\" to be like", name);
        Draft draft = drafts_.at(name);
        if (!draft.settings.contains("like")) return draft;
        Draft model = resolved(draft.settings["like"], depth + 1);
        // What the draft writes wins over the model: `update` overwrites, and `merge` moves over
        // only the tracks that the draft lacks. `events` is replaced as a whole, not mixed percent
        // by percent.
        model.settings.update(draft.settings);
        draft.tracks.merge(model.tracks);
        return {model.settings, draft.tracks};
    }

    Movement finish(const std::string& name) const {
        auto [settings, texts] = resolved(name);
        // `insert` leaves existing keys alone, so a movement's own or inherited track beats one
        // from `every`, and an empty text there switches the `every` track off for this movement.
        texts.insert(every_.begin(), every_.end());
        Movement movement{.name = name,
                          .seconds = settings.value("time", 1.0),
                          .loops = settings.value("loop", false),
                          .only = boneList(settings, "only"),
                          .hide = boneList(settings, "hide"),
                          .show = boneList(settings, "show")};
        if (movement.seconds <= 0) engine::fail("movement \"{}\" takes no time", name);
        // A missing `events` becomes null here, which has no items. The key "50" gives the share
        // 0.5.
        for (const auto& [percent, event] : settings["events"].items())
            movement.events.emplace(toNumber(percent) / 100, event);
        for (const auto& [bone, track] : texts) {
            try {
                if (!track.text.empty()) movement.tracks.emplace(bone, trackOf(texts, bone));
            } catch (const engine::Fault& fault) {
                engine::fail("movement \"{}\", bone \"{}\": {}", name, bone, fault.what());
            }
        }
        return movement;
    }

    std::vector<std::string> order_;
    std::map<std::string, Draft> drafts_;
    TrackTexts every_;
};

Portrait readPortrait(const std::string& frame, const std::string& text) {
    const std::vector<std::string> words = split(text);
    if (words.size() < 3) engine::fail("portrait \"{}\" needs x, y and side", frame);
    Portrait portrait{frame, Box::parse(fmt::format("{0} {1} {2} {2}", words[0], words[1], words[2]))};
    // After x, y and side the words may come in any order: "10 20 44 awake idle" means a box of 44
    // by 44, awake, in the movement "idle".
    for (size_t index = 3; index < words.size(); ++index) {
        if (words[index] == "awake")
            portrait.awake = true;
        else
            portrait.movement = words[index];
    }
    return portrait;
}

void collectLibraries(const fs::path& file, const fs::path& artFolder, std::vector<fs::path>& found, int depth) {
    if (depth > kDeepest) engine::fail("{} includes itself", file.filename().string());
    for (const Json& name : readJson(file).value("include", Json::array())) {
        const fs::path library = artFolder / "motions" / (name.get<std::string>() + ".json");
        if (std::ranges::count(found, library) > 0) continue;
        collectLibraries(library, artFolder, found, depth + 1);
        // Added after its own includes, so if the rig includes A and A includes B, the order is B,
        // A, and A overrides B. Libraries in a ring never get this far and end at the depth limit.
        found.push_back(library);
    }
}

}  // namespace

std::vector<fs::path> RigScript::libraries(const fs::path& file, const fs::path& artFolder) {
    std::vector<fs::path> found;
    collectLibraries(file, artFolder, found, 0);
    return found;
}

RigScript RigScript::read(const fs::path& file, const fs::path& artFolder) {
    const Json json = readJson(file);
    for (const auto& [member, value] : json.items())
        if (!hasWord("about soldier skeleton sheet include includeScale portraits every movements", member))
            engine::fail("a rig has no member \"{}\"", member);
    RigScript script{.soldier = json.value("soldier", 0), .skeleton = json.value("skeleton", "")};
    // True when both are given as well as when neither is.
    if ((script.soldier == 0) == script.skeleton.empty()) engine::fail("a rig names either a soldier or a skeleton");
    script.sheet = json.value("sheet", script.soldier ? fmt::format("army/army_{}", script.soldier) : script.skeleton);

    Merger merger;
    for (const fs::path& library : libraries(file, artFolder))
        merger.add(readJson(library), json.value("includeScale", 1.0));
    // Only the names from the rig's own file are kept: a library may move bones that this drawing
    // lacks.
    script.namedBones = merger.add(json, 1);
    script.movements = merger.movements();

    // A named copy, as `items()` merely refers to its object, which must last through the loop.
    const Json portraits = json.value("portraits", Json::object());
    for (const auto& [frame, text] : portraits.items()) script.portraits.push_back(readPortrait(frame, text));
    return script;
}

// The pointer leads into `movements` and is good only until that vector changes or is destroyed.
const Movement* RigScript::find(const std::string& movement) const {
    const auto found = std::ranges::find(movements, movement, &Movement::name);
    return found == movements.end() ? nullptr : &*found;
}

}  // namespace bake
