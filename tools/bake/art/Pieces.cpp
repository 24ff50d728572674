/*
 * Stores what one source draws as intermediate files, then merges the files of several sources
 * into finished sheets and skeletons. In the first round `addFrame` collects trimmed frames in
 * memory until `finish` packs them, while `addSkeleton` writes at once. In the second, `gather`
 * groups the files by the product they feed and `assemble` builds one product from its group. The
 * rounds share only these files, so the JSON members and file names that one writes must match
 * those that the other reads.
 */
#include "art/Pieces.h"

#include "engine/base/Fault.h"

#include <nlohmann/json.hpp>

namespace bake {
namespace fs = std::filesystem;

// Lets a frame's place go into a list and come back; the member names are the keys in the file.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PixelRect, x, y, width, height)

namespace {

constexpr const char* kFolder = ".pieces";

void assembleSheet(const std::vector<fs::path>& lists, const fs::path& base) {
    std::vector<Frame> frames;
    std::map<std::string, std::string> sources;
    for (const fs::path& file : lists) {
        const nlohmann::json list = readJson(file);
        const std::string source = list.at("source");
        const Image pictures = Image::load(file.string() + ".png");
        for (const nlohmann::json& entry : list.at("frames")) {
            frames.push_back(
                {entry.at("name"), pictures.cropped(entry.at("place")), entry.at("box"), entry.at("slice")});
            // `emplace` keeps the earlier entry when the name is taken, so `first` still tells
            // which source drew it before.
            const auto [first, isNew] = sources.emplace(frames.back().name, source);
            if (!isNew) engine::fail("both {} and {} draw the frame \"{}\"", first->second, source, first->first);
        }
    }
    writeSheet(frames, base);
}

/// Sets one source's bones apart from those of the others that feed its skeleton.
void isolate(Json& animation) {
    const auto renamed = [prefix = animation.at("source").get<std::string>() + '#'](const std::string& bone) {
        return prefix + bone;
    };
    // Holds the names without the prefix, since the loop over movements adds it to every list,
    // whether given or filled in here.
    Json everyBone = Json::array();
    for (Json& bone : animation.at("bones")) {
        everyBone.push_back(bone.at("name"));
        for (const char* member : {"name", "parent"})
            if (bone.contains(member)) bone[member] = renamed(bone[member]);
    }
    for (Json& movement : animation.at("movements")) {
        if (!movement.contains("bones")) movement["bones"] = everyBone;
        for (Json& bone : movement["bones"]) bone = renamed(bone);
        Json tracks = Json::object();
        for (const auto& [bone, keys] : movement.at("tracks").items()) tracks[renamed(bone)] = keys;
        movement["tracks"] = std::move(tracks);
    }
}

void assembleSkeleton(const std::vector<fs::path>& lists, const fs::path& base) {
    Json bones = Json::array(), movements = Json::object();
    for (const fs::path& file : lists) {
        Json animation = readJson(file);
        // A single source has no others to clash with, so its bones keep their plain names.
        if (lists.size() > 1) isolate(animation);
        for (const Json& bone : animation.at("bones")) bones.push_back(bone);
        for (const auto& [name, movement] : animation.at("movements").items())
            if (!movements.emplace(name, Json(movement)).second)
                engine::fail("{} repeats the movement \"{}\"", animation.at("source").get<std::string>(), name);
    }
    writeFile(base.string() + ".skel.json", Json{{"bones", bones}, {"movements", movements}}.dump());
}

}  // namespace

void Pieces::addFrame(const std::string& sheet, Frame frame) {
    if (frame.name.empty()) engine::fail("a frame has no id");
    if (sheet.empty()) engine::fail("the frame \"{}\" has no data-sheet", frame.name);
    frame.trim();
    sheets_[sheet].push_back(std::move(frame));
}

void Pieces::addSkeleton(const std::string& skeleton, Json animation) const {
    animation["source"] = source_;
    writeFile(out_ / kFolder / (skeleton + ".skel"), animation.dump());
}

void Pieces::finish() const {
    for (const auto& [sheet, frames] : sheets_) {
        const Packing packing = pack(frames);
        nlohmann::json list = {{"source", source_}};
        for (size_t index = 0; index < frames.size(); ++index) {
            const Frame& frame = frames[index];
            list["frames"].push_back(
                {{"name", frame.name}, {"place", packing.places[index]}, {"box", frame.box}, {"slice", frame.slice}});
        }
        // Appends instead of replacing an extension, so "hero.v2" gives "hero.v2.sheet", from
        // which `assemble` strips just the last part.
        const fs::path file = out_ / kFolder / (sheet + ".sheet");
        writeFile(file, list.dump());
        packing.image.save(file.string() + ".png");
    }
}

std::map<fs::path, std::vector<fs::path>> Pieces::gather(const std::vector<fs::path>& results) {
    std::map<fs::path, std::vector<fs::path>> products;
    // Two results that both hold "army/army_3.sheet" in the folder yield one key with two lists,
    // in the order of `results`. Pictures are left out because `assembleSheet` finds each one
    // beside its list.
    for (const fs::path& result : results)
        for (const fs::path& file : filesUnder(result / kFolder))
            if (file.extension() != ".png") products[file.lexically_relative(result / kFolder)].push_back(file);
    return products;
}

void Pieces::assemble(const fs::path& product, const std::vector<fs::path>& lists, const fs::path& out) {
    const fs::path base = (out / product).replace_extension();
    if (product.extension() == ".sheet")
        assembleSheet(lists, base);
    else
        assembleSkeleton(lists, base);
}

}  // namespace bake
