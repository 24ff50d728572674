#pragma once

#include "art/Drawing.h"
#include "art/RigScript.h"

#include <optional>

namespace bake {

struct Bone {
    std::string name;
    Element marker;  ///< The shell of its group.
    std::optional<size_t> parent;
    double angle = 0;  ///< At rest, in the drawing's space.
    Matrix rest;       ///< From the bone's space to the drawing's.
    int displayCount = 1;
};

/// A run of one bone's shapes with no other bone's between them.
struct Layer {
    size_t bone = 0;
    Element art;  ///< In the drawing's space.
};

/// A drawing cut up along its bones, with the script that moves them.
class Rig {
public:
    Rig(const Drawing& drawing, RigScript script);

    const Drawing& drawing() const { return drawing_; }
    const RigScript& script() const { return script_; }
    /// Parents come before their children. The first holds the shapes that lie outside every bone.
    const std::vector<Bone>& bones() const { return bones_; }
    /// Back to front.
    const std::vector<Layer>& layers() const { return layers_; }

    /// The movement that shows the rig at ease: "idle", "idle1" or else the rest pose.
    const Movement& stance() const;
    /// For each bone, whether its pictures show in the movement.
    std::vector<bool> shownBones(const Movement& movement) const;
    /// One display of a layer, in its bone's space.
    Element picture(const Layer& layer, int display) const;
    /// The whole rig at a share of a movement.
    Element posed(const Movement& movement, double time) const;
    Image portrait(const Portrait& portrait) const;

private:
    void cutUp(const Element& group, Ancestry& ancestry, Matrix placement, size_t bone);
    size_t addBone(const Element& group, const Matrix& placement, size_t enclosing);
    void addShapes(size_t bone, Element art);
    size_t indexOf(const std::string& bone) const;
    void sortBones();
    void shareSkins();

    const Drawing& drawing_;
    RigScript script_;
    std::vector<Bone> bones_;
    std::vector<Layer> layers_;
};

}  // namespace bake
