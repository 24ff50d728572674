/*
 * Cuts a drawing into bones and painted layers, then rebuilds it in any pose of a movement. The
 * constructor walks the groups once to collect bones and runs of shapes, then puts parents before
 * children, copies shared skins and checks the bones that the script names. Layers refer to bones
 * by index, so whatever reorders `bones_` must also update `layers_`. `posed` relies on the sorted
 * order to work out a bone's place from its parent's, and `portrait` renders such a pose.
 */
#include "art/Rig.h"

#include "art/Text.h"
#include "engine/base/Fault.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace bake {
namespace {

constexpr double kPortraitSide = 88, kPortraitCorner = 12;
/// Below this a pose has squeezed a picture to nothing, and its matrix has no inverse to draw with.
constexpr double kFlat = 1e-4;

bool holdsBoneOrFrame(const Element& element) {
    return element.has("data-pivot") || element.has("data-frame") ||
           std::ranges::any_of(element.children, holdsBoneOrFrame);
}

void keepDisplay(Element& element, int display) {
    std::erase_if(element.children, [&](const Element& child) { return !showsInDisplay(child, display); });
    element.attributes.erase("data-display");
    for (Element& child : element.children) keepDisplay(child, display);
}

Element transformed(Element art, const Matrix& matrix) {
    Element group{.attributes = {{"transform", matrix.text()}}};
    group.children.push_back(std::move(art));
    return group;
}

void roundCorners(Image& image, double radius) {
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const auto beyond = [&](int at, int side) {
                // How far the pixel's centre lies outside the rectangle left after taking `radius`
                // off each side. With a side of 88 and a radius of 12, pixel 3 gives 40.5 - 32 =
                // 8.5, so (3, 3) is about 12.02 away and gets a cover of 0.48.
                return std::max(0.0, std::abs(at + 0.5 - side / 2.0) - (side / 2.0 - radius));
            };
            const double cover =
                std::clamp(radius + 0.5 - std::hypot(beyond(x, image.width), beyond(y, image.height)), 0.0, 1.0);
            image.at(x, y).alpha = uint8_t(image.at(x, y).alpha * cover);
        }
    }
}

}  // namespace

// The rig keeps only a reference to the drawing, which must therefore outlive it.
Rig::Rig(const Drawing& drawing, RigScript script)
    : drawing_(drawing), script_(std::move(script)), bones_{{.name = "(still)"}} {
    Ancestry ancestry;
    cutUp(drawing.root(), ancestry, {}, 0);
    sortBones();
    shareSkins();
    for (const std::string& bone : script_.namedBones) indexOf(bone);
}

void Rig::cutUp(const Element& group, Ancestry& ancestry, Matrix placement, size_t bone) {
    placement = placement * Matrix::parse(group.get("transform"));
    if (group.has("data-pivot")) bone = addBone(group, placement, bone);
    ancestry.push_back(group.shell());
    // Hiding is decided per movement in `shownBones`, from the bone's marker; left here, the
    // attribute would go along into the layer's art.
    ancestry.back().attributes.erase("data-hidden");

    std::vector<Element> run;
    const auto endRun = [&] {
        if (!run.empty()) addShapes(bone, nested(ancestry, std::exchange(run, {})));
    };
    for (const Element& child : group.children) {
        if (!isShape(child) || child.has("data-frame")) continue;
        if (holdsBoneOrFrame(child)) {
            // Ends the run before going deeper, so that, skins aside, shapes written before a
            // nested bone lie behind it and those written after it lie in front.
            endRun();
            cutUp(child, ancestry, placement, bone);
        } else {
            run.push_back(child);
        }
    }
    endRun();
    ancestry.pop_back();
}

size_t Rig::addBone(const Element& group, const Matrix& placement, size_t enclosing) {
    Bone bone{.name = group.get("data-id"), .marker = group.shell(), .angle = toNumber(group.get("data-angle", "0"))};
    if (bone.name.empty()) engine::fail("the bone at {} has no id", group.get("data-pivot"));
    if (std::ranges::count(bones_, bone.name, &Bone::name) > 0) engine::fail("two bones are called \"{}\"", bone.name);
    const std::vector<double> pivot = toNumbers(group.get("data-pivot"), 2);
    const Matrix atPivot = placement * Matrix::translation(pivot[0], pivot[1]);
    // Takes just the pivot's position from the groups' transforms, not their turn or scale. The
    // matrix is thus a shift and a rotation, which always has an inverse.
    bone.rest = Matrix::translation(atPivot.x, atPivot.y) * Matrix::rotation(bone.angle);
    if (enclosing != 0) bone.parent = enclosing;
    bones_.push_back(std::move(bone));
    return bones_.size() - 1;
}

void Rig::addShapes(size_t bone, Element art) {
    forEachDescendant(art, [&](const Element& element, const Ancestry&) {
        for (const double display : toNumbers(element.get("data-display")))
            bones_[bone].displayCount = std::max(bones_[bone].displayCount, int(display) + 1);
    });
    // A bone with a skin gathers its shapes in one layer, at the depth of its first run, because
    // `shareSkins` replaces a layer's art as a whole. Other bones extend the last layer only if it
    // is theirs, which preserves the order of painting.
    auto layer = layers_.end();
    if (bones_[bone].marker.has("data-skin"))
        layer = std::ranges::find(layers_, bone, &Layer::bone);
    else if (!layers_.empty() && layers_.back().bone == bone)
        --layer;
    if (layer == layers_.end()) layer = layers_.insert(layer, {bone});
    layer->art.children.push_back(std::move(art));
}

size_t Rig::indexOf(const std::string& bone) const {
    const auto found = std::ranges::find(bones_, bone, &Bone::name);
    if (found == bones_.end()) engine::fail("there is no bone \"{}\"", bone);
    return size_t(found - bones_.begin());
}

void Rig::sortBones() {
    for (Bone& bone : bones_)
        if (bone.marker.has("data-parent")) bone.parent = indexOf(bone.marker.get("data-parent"));
    // Parent indexes refer to this order, so depths are counted in the copy while `bones_` is
    // being rearranged. If hand (1) hangs from arm (2), arm moves to the front and hand's parent
    // changes from 2 to 1.
    const std::vector<Bone> written = bones_;
    std::ranges::stable_sort(bones_, {}, [&](const Bone& bone) {
        size_t depth = 0;
        for (auto above = bone.parent; above; above = written[*above].parent)
            if (++depth > written.size()) engine::fail("bone \"{}\" hangs from a ring of parents", bone.name);
        return depth;
    });
    for (Bone& bone : bones_)
        if (bone.parent) bone.parent = indexOf(written[*bone.parent].name);
    for (Layer& layer : layers_) layer.bone = indexOf(written[layer.bone].name);
}

void Rig::shareSkins() {
    std::map<std::string, const Layer*> models;
    for (Layer& layer : layers_) {
        Bone& bone = bones_[layer.bone];
        if (!bone.marker.has("data-skin")) continue;
        const Layer& model = *models.emplace(bone.marker.get("data-skin"), &layer).first->second;
        if (&model == &layer) continue;
        // Goes from the drawing into the model bone's space and out again at this bone: with
        // unturned rests at (10, 0) and (50, 0), the copy lies 40 to the right. The bone's own
        // shapes only mark its depth.
        layer.art = transformed(model.art, bone.rest * bones_[model.bone].rest.inverse());
        bone.displayCount = bones_[model.bone].displayCount;
    }
    for (size_t index = 0; index < bones_.size(); ++index)
        if (bones_[index].marker.has("data-skin") && std::ranges::count(layers_, index, &Layer::bone) == 0)
            engine::fail("bone \"{}\" has a skin but no shapes to place it by", bones_[index].name);
}

const Movement& Rig::stance() const {
    static const Movement kRest;
    for (const char* name : {"idle", "idle1"})
        if (const Movement* movement = script_.find(name)) return *movement;
    return kRest;
}

std::vector<bool> Rig::shownBones(const Movement& movement) const {
    std::vector<bool> shown;
    for (const Bone& bone : bones_) {
        // The rules go from weak to strong: the parent or an empty `only`, then `data-hidden`,
        // then a mention in `only` or `show`, and last `hide`. A child of a hidden bone can thus
        // still appear if it is listed itself.
        bool shows = bone.parent ? shown[*bone.parent] : movement.only.empty();
        if (bone.marker.has("data-hidden") && !movement.tracks.contains(bone.name)) shows = false;
        if (movement.only.contains(bone.name) || movement.show.contains(bone.name)) shows = true;
        shown.push_back(shows && !movement.hide.contains(bone.name));
    }
    return shown;
}

Element Rig::picture(const Layer& layer, int display) const {
    Element art = transformed(layer.art, bones_[layer.bone].rest.inverse());
    keepDisplay(art, display);
    return art;
}

Element Rig::posed(const Movement& movement, double time) const {
    std::vector<Pose> poses;
    std::vector<Matrix> places;
    for (const Bone& bone : bones_) {
        const auto track = movement.tracks.find(bone.name);
        Pose pose = track == movement.tracks.end() ? Pose{} : track->second.at(time);
        const Matrix local = bone.parent ? bones_[*bone.parent].rest.inverse() * bone.rest : bone.rest;
        // Read from the right: scale and turn act about the pivot, `local` leads into the parent's
        // space, and the shift runs along the parent's axes.
        const Matrix moved = Matrix::translation(pose.x, pose.y) * local * Matrix::rotation(pose.angle) *
                             Matrix::scaling(pose.scaleX, pose.scaleY);
        // Stored as a product, so a half on both parent and child shows the child at a quarter.
        // `display` is not passed on: a negative one hides just this bone's pictures.
        if (bone.parent) pose.opacity *= poses[*bone.parent].opacity;
        places.push_back(bone.parent ? places[*bone.parent] * moved : moved);
        poses.push_back(pose);
    }

    const std::vector<bool> shown = shownBones(movement);
    Element whole;
    for (const Layer& layer : layers_) {
        const Pose& pose = poses[layer.bone];
        if (!shown[layer.bone] || pose.display < 0 || pose.opacity <= 0 ||
            std::abs(places[layer.bone].determinant()) < kFlat)
            continue;
        // A library may ask for a display, such as a wince, that this rig does not draw.
        Element art = transformed(picture(layer, pose.display < bones_[layer.bone].displayCount ? pose.display : 0),
                                  places[layer.bone]);
        if (pose.opacity < 1) art.attributes["opacity"] = std::to_string(pose.opacity);
        whole.children.push_back(std::move(art));
    }
    return whole;
}

Image Rig::portrait(const Portrait& portrait) const {
    const Movement* movement = portrait.movement.empty() ? &stance() : script_.find(portrait.movement);
    if (!movement) engine::fail("portrait \"{}\" names no movement \"{}\"", portrait.frame, portrait.movement);
    // Takes the pose at time 0, at a scale that makes the box `kPortraitSide * kSpriteScale`
    // pixels wide.
    Image image = drawing_.render(posed(*movement, 0), portrait.box, kPortraitSide * kSpriteScale / portrait.box.width,
                                  portrait.awake ? Look::awake : Look::normal);
    roundCorners(image, kPortraitCorner * kSpriteScale);
    return image;
}

}  // namespace bake
