/*
 * Turns the art folder's SVG files into jobs in two rounds. In the first, a planner gathers the
 * files and settings that each source's result depends on, and binds a function that draws either
 * a font or the source's views, rig and frames. Frames are left as pieces, which the second round
 * groups by what they feed and assembles. Whatever the drawing code comes to read must also be
 * named in the plan, or a change to it would not alter the job.
 */
#include "art/ArtJobs.h"

#include "art/BitmapFont.h"
#include "art/Skeleton.h"
#include "art/Soldier.h"
#include "engine/base/Fault.h"

#include <nlohmann/json.hpp>

namespace bake {
namespace fs = std::filesystem;
namespace {

constexpr const char* kPortraitSheet = "gui/heads";

void bakeRig(const Rig& rig, const SoldierRows& rows, Pieces& pieces) {
    if (rig.script().soldier != 0)
        bakeSoldier(rig, rows, pieces);
    else
        bakeSkeleton(rig, pieces);
    for (const Portrait& portrait : rig.script().portraits)
        pieces.addFrame(kPortraitSheet, Frame::whole(portrait.frame, rig.portrait(portrait)));
}

// A .jpg view gets one pixel a point, a .png view two.
void bakeViews(const Drawing& drawing, const fs::path& out) {
    for (const Cutout& view : drawing.views()) {
        const bool isJpeg = view.name.ends_with(".jpg");
        if (!isJpeg && !view.name.ends_with(".png"))
            engine::fail("the view \"{}\" is neither .jpg nor .png", view.name);
        drawing.render(view.art, view.box, isJpeg ? 1 : kSpriteScale).save(out / view.name);
    }
}

void bakeSource(const fs::path& file, const fs::path& artFolder, const SoldierRows& rows, const fs::path& out) {
    const Drawing drawing(file, artFolder);
    // A font is finished here: its drawing yields no views and no pieces.
    if (drawing.root().has("data-font")) return bakeBitmapFont(drawing, out / drawing.root().get("data-font"));
    bakeViews(drawing, out);

    Pieces pieces(out, file.lexically_relative(artFolder).string());
    std::string sheet;
    if (fs::exists(RigScript::beside(file))) {
        const Rig rig(drawing, RigScript::read(RigScript::beside(file), artFolder));
        bakeRig(rig, rows, pieces);
        sheet = rig.script().sheet;
    }
    for (const Cutout& cutout : drawing.frames()) {
        Frame frame = Frame::whole(cutout.name, drawing.render(cutout.art, cutout.box, kSpriteScale));
        if (cutout.marker.has("data-slice")) frame.slice = toNumbers(cutout.marker.get("data-slice"), 4);
        // The marker's own data-sheet wins, then the root's, then the one in the rig's script.
        pieces.addFrame(cutout.marker.get("data-sheet", drawing.root().get("data-sheet", sheet)), std::move(frame));
    }
    pieces.finish();
}

/// Works out what each source depends on.
class Planner {
public:
    explicit Planner(const fs::path& projectRoot)
        : projectRoot_(projectRoot),
          artFolder_(projectRoot / "content/art"),
          code_(filesUnder(projectRoot / "tools/bake/art")) {}

    std::vector<Job> jobs() {
        std::vector<Job> jobs;
        for (const fs::path& file : filesUnder(artFolder_)) {
            if (file.extension() != ".svg") continue;
            Job& job = jobs.emplace_back(Job{.name = file.lexically_relative(projectRoot_).string(), .inputs = code_});
            try {
                plan(job, file);
            } catch (const std::exception& error) {
                // A source that cannot be planned still becomes a job, which fails with the reason
                // when it runs, so the remaining sources are planned all the same. The reason is
                // captured as a copy, since the vector may move the job.
                job.settings = error.what();
                job.run = [reason = job.settings](const fs::path&) { throw engine::Fault(reason); };
            }
        }
        return jobs;
    }

private:
    void plan(Job& job, const fs::path& file) {
        job.inputs.insert(job.inputs.end(), {artFolder_ / "style.svg", file});
        for (const fs::path& borrowed : Drawing::borrowedFiles(file)) job.inputs.push_back(borrowed);

        SoldierRows rows;
        if (const fs::path script = RigScript::beside(file); fs::exists(script)) {
            job.inputs.push_back(script);
            for (const fs::path& library : RigScript::libraries(script, artFolder_)) job.inputs.push_back(library);
            if (const int soldier = readJson(script).value("soldier", 0)) {
                // Read once, at the first source that names a soldier.
                if (soldiers_.empty()) soldiers_ = readSoldierRows(projectRoot_ / "content/conf");
                rows = soldiers_[soldier];
                // Only this soldier's rows enter the settings, and the configuration files are not
                // inputs, so an edit to another soldier leaves this job as it was.
                job.settings = rows.framePrefix + Json(rows.sequences).dump();
            }
        }
        // Captures copies, because the job outlives the planner.
        job.run = [file, artFolder = artFolder_, rows](const fs::path& out) { bakeSource(file, artFolder, rows, out); };
    }

    fs::path projectRoot_;
    fs::path artFolder_;
    std::vector<fs::path> code_;
    std::map<int, SoldierRows> soldiers_;
};

}  // namespace

std::vector<Job> artJobs(const fs::path& projectRoot) {
    return Planner(projectRoot).jobs();
}

std::vector<Job> assemblyJobs(const std::vector<fs::path>& artResults) {
    std::vector<Job> jobs;
    for (const auto& entry : Pieces::gather(artResults)) {
        // A list's path holds the hash of its source and of this code, so it stands for the list's bytes.
        Job& job = jobs.emplace_back(Job{.name = entry.first.string()});
        for (const fs::path& list : entry.second) job.settings += list.string() + '\n';
        // The entry is copied, as the gathered groups are gone by the time the job runs.
        job.run = [entry](const fs::path& out) { Pieces::assemble(entry.first, entry.second, out); };
    }
    return jobs;
}

}  // namespace bake
