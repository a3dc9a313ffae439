/*
 * Reads a rig's file into a `Rig`, once for each name and application. The file is first laid over
 * those it is like; then bones, slots and animations are read in that order, since each refers by
 * name to what came before. Names become indices and drawing measures become units on the way, so
 * that playing needs neither lookups nor conversions.
 */
#include "engine/animation/rig/Rig.h"

#include "engine/content/Content.h"
#include "engine/content/Merge.h"
#include "engine/render/SpriteLibrary.h"

namespace {

// Counted in `like` links: eight are allowed and the ninth fails, which also ends a circle of rigs
// that are like each other.
constexpr int deepestInheritance = 8;

/// Rigs are measured like the drawings: in px, with y down and angles clockwise.
struct Measures {
    float unit = 1;

    // With a unit of 32, the pixels (32, 64) become (1, -2).
    Vec2 Offset(Vec2 pixels) const { return Vec2(pixels.x, -pixels.y) / unit; }
};

// Turns a misspelt key into an error at that entry, where it would otherwise be passed over.
void AllowOnly(const Node& map, std::initializer_list<std::string_view> keys) {
    for (const Node& entry : map.Entries())
        if (std::ranges::count(keys, entry.Key()) == 0) entry.Fail("unknown field {}", entry.Key());
}

template <class T>
T Optional(const Node& map, std::string_view key, T otherwise = {}) {
    const Node* value = map.Find(key);
    return value ? Read<T>(*value) : otherwise;
}

std::span<const Node> EntriesOf(const Node& map, std::string_view key) {
    const Node* section = map.Find(key);
    return section ? section->Entries() : std::span<const Node>();
}

// Searches only the parts read so far, and takes the first of a name. `blame` is the node that the
// error points at.
template <class Part>
int IndexOf(const std::vector<Part>& parts, const std::string& name, const Node& blame) {
    const auto found = std::ranges::find(parts, name, &Part::name);
    if (found == parts.end()) blame.Fail("{} is not defined above", name);
    return static_cast<int>(found - parts.begin());
}

// The bone itself is not in `rig.bones` yet, so its parent must be an earlier one. That keeps
// parents first, which `RigPlayer::Place` relies on.
Rig::Bone ReadBone(const Node& node, const Rig& rig, Measures measures) {
    AllowOnly(node, {"parent", "at", "angle", "scale"});
    const Node* parent = node.Find("parent");
    return {node.Key(),
            parent ? IndexOf(rig.bones, parent->Text(), *parent) : Rig::none,
            {measures.Offset(Optional<Vec2>(node, "at")), -Optional<float>(node, "angle"),
             Optional<Vec2>(node, "scale", {1, 1})}};
}

Rig::Slot ReadSlot(const Node& node, const Rig& rig) {
    AllowOnly(node, {"bone", "displays", "display"});
    return {node.Key(), IndexOf(rig.bones, node["bone"].Text(), node), Optional<std::vector<Sprite>>(node, "displays"),
            Optional<int>(node, "display")};
}

// A missing key gives an empty track, which the player takes as no change. `animation` must
// already have its length and loop.
template <class Value>
Keys<Value> ReadTrack(const Node& map, std::string_view key, const Rig::Animation& animation) {
    auto track = Optional<Keys<Value>>(map, key);
    if (animation.loop) track.Loop(animation.length);
    return track;
}

Rig::BoneMotion ReadMotion(const Node& node, const Rig::Animation& animation, Measures measures) {
    AllowOnly(node, {"at", "angle", "scale"});
    Rig::BoneMotion motion{ReadTrack<Vec2>(node, "at", animation), ReadTrack<float>(node, "angle", animation),
                           ReadTrack<Vec2>(node, "scale", animation)};
    // Offsets are turned into units just like the rest pose, or the two could not be added. Scales
    // are ratios and stay as they are.
    for (auto& key : motion.at.keys) key.value = measures.Offset(key.value);
    for (auto& key : motion.angle.keys) key.value = -key.value;
    return motion;
}

Rig::Animation ReadAnimation(const Node& node, const Rig& rig, Measures measures) {
    AllowOnly(node, {"length", "loop", "bones", "slots"});
    Rig::Animation animation{Read<float>(node["length"]), Optional<bool>(node, "loop")};
    // One entry for each bone and slot, even those that the file leaves out, since the player
    // indexes these without a check.
    animation.bones.resize(rig.bones.size());
    animation.displays.resize(rig.slots.size());
    for (const Node& bone : EntriesOf(node, "bones"))
        animation.bones[IndexOf(rig.bones, bone.Key(), bone)] = ReadMotion(bone, animation, measures);
    for (const Node& slot : EntriesOf(node, "slots")) {
        AllowOnly(slot, {"display"});
        animation.displays[IndexOf(rig.slots, slot.Key(), slot)] = ReadTrack<int>(slot, "display", animation);
    }
    return animation;
}

/// A rig's file, laid over the one that it is like.
Node Expand(const Node& name, int depth = 0) {
    const std::string path = fmt::format("rigs/{}.yaml", name.Text());
    if (!TheContent().Has(path)) name.Fail("unknown rig {}", name.Text());
    if (depth > deepestInheritance) name.Fail("{} inherits from itself", name.Text());
    const Node& file = TheContent().File(path);
    const Node* like = file.Find("like");
    if (!like) return file;
    // The base is expanded first, so the nearer file is laid over the farther one. The `like`
    // entry is merged too, which is why `ReadRig` allows that key.
    Node expanded = Expand(*like, depth + 1);
    for (const Node& entry : file.Entries()) Merge(expanded, entry.Key(), entry);
    return expanded;
}

Rig ReadRig(const Node& name) {
    const Node file = Expand(name);
    AllowOnly(file, {"like", "unit", "bones", "slots", "armatures", "animations"});
    const Measures measures{Read<float>(file["unit"])};
    // Checked before any bone is read, because `Measures::Offset` divides by it.
    if (measures.unit <= 0) file["unit"].Fail("the unit must be above 0");

    Rig rig{name.Text()};
    for (const Node& bone : file["bones"].Entries()) rig.bones.push_back(ReadBone(bone, rig, measures));
    for (const Node& slot : file["slots"].Entries()) rig.slots.push_back(ReadSlot(slot, rig));
    for (const Node& each : EntriesOf(file, "animations"))
        rig.animations[each.Key()] = ReadAnimation(each, rig, measures);
    rig.armatures = Optional<decltype(rig.armatures)>(file, "armatures");
    return rig;
}

struct Rigs : Service {
    StringMap<Rig> byName;
};

}  // namespace

const Rig* Reader<const Rig*>::Read(const Node& node) {
    StringMap<Rig>& rigs = App().Use<Rigs>().byName;
    const auto found = rigs.find(node.Text());
    // `ReadRig` runs before `emplace`, so a rig whose reading throws leaves no entry behind.
    // Callers keep the pointer, so the map must not move its entries as it grows.
    return &(found != rigs.end() ? found : rigs.emplace(node.Text(), ReadRig(node)).first)->second;
}
