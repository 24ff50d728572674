#pragma once

#include "art/Sheet.h"
#include "art/Text.h"

#include <map>

namespace bake {

/// What one source gives to sheets and skeletons. Many sources may feed one of those, so each source's job leaves its
/// pieces in its result, and a second round of jobs puts them together; changing a source redraws only that source.
class Pieces {
public:
    Pieces(std::filesystem::path out, std::string source) : out_(std::move(out)), source_(std::move(source)) {}

    const std::string& source() const { return source_; }
    void addFrame(const std::string& sheet, Frame frame);
    /// `animation` has the form of a `.skel.json`.
    void addSkeleton(const std::string& skeleton, Json animation) const;
    /// Call once, after the last frame.
    void finish() const;

    /// The lists of pieces in the given results, by the sheet (`<base>.sheet`) or skeleton (`<base>.skel`) that they
    /// feed.
    static std::map<std::filesystem::path, std::vector<std::filesystem::path>> gather(
        const std::vector<std::filesystem::path>& results);
    /// Writes under `out` the sheet or skeleton that an entry of `gather` describes.
    static void assemble(const std::filesystem::path& product, const std::vector<std::filesystem::path>& lists,
                         const std::filesystem::path& out);

private:
    std::filesystem::path out_;
    std::string source_;
    std::map<std::string, std::vector<Frame>> sheets_;
};

}  // namespace bake
