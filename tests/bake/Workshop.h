/*
 * Gives a test its own scratch project: sources go in under content, a bake turns them into sheets
 * under res, and the readers then look up frames and pixels there. Write or draw before baking,
 * and bake before reading.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "Oven.h"
#include "art/ArtJobs.h"
#include "art/Image.h"
#include "art/Text.h"
#include "support/ScratchFolder.h"

namespace bake {

/// A throwaway project to write sources into and bake.
class Workshop {
public:
    Workshop() { draw("style", "", R"(<linearGradient id="red"><stop stop-color="#f00"/></linearGradient>)"); }

    void write(const std::string& name, const std::string& text) const { writeFile(root_ / "content" / name, text); }
    void draw(const std::string& name, const std::string& rootAttributes, const std::string& content) const {
        write("art/" + name + ".svg", "<svg " + rootAttributes + ">" + content + "</svg>");
    }

    Oven bake() const {
        Oven oven(root_ / "cache");
        // The inner bake must come first, since the assembly jobs are made from its result.
        oven.bake(assemblyJobs(oven.bake(artJobs(root_))));
        oven.install(baked(""));
        return oven;
    }

    std::filesystem::path baked(const std::string& name) const { return root_ / "res" / name; }
    nlohmann::json frame(const std::string& sheet, const std::string& name) const {
        return readJson(baked(sheet + ".json")).at("frames").at(name + ".png");
    }
    /// The sheet's pixel at a place in a frame's untrimmed box.
    Pixel pixel(const std::string& sheet, const std::string& name, int x, int y) const {
        const nlohmann::json entry = frame(sheet, name);
        const std::vector<int> rect = entry.at("rect"), offset = entry.at("offset");
        // Moves from the untrimmed box to the sheet: with rect x 40 and offset 5, x 7 reads column
        // 42. A place in the trimmed margin falls outside the frame's rect.
        return Image::load(baked(sheet + ".png")).at(rect[0] + x - offset[0], rect[1] + y - offset[1]);
    }

private:
    // Must stay declared before the path below, which is initialised from it.
    game::ScratchFolder scratch_{"karnvolt-bake"};
    const std::filesystem::path& root_ = scratch_.path();
};

}  // namespace bake
