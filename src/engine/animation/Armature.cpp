/*
 * Plays a rig's animations and draws its slots as sprites. The rig is only read, while slots is
 * this object's own copy, which SetDisplayIndex and ReplaceDisplay change. Each frame the player
 * moves on; a draw calls Pieces, which asks the player where the bones are and which display each
 * slot shows. FindSlot logs unknown names itself, so its callers simply give up.
 */
#include "engine/animation/Armature.h"

#include "engine/base/Log.h"
#include "engine/render/SpriteDrawing.h"

AUTHORABLE(Armature);

void Armature::Describe(Type<Armature>& type) {
    type.Base<Renderer>()
        .Required("rig", &Armature::rig)
        .Field("animation", &Armature::firstAnimation)
        .Field("fade", &Armature::fade)
        .Field("timeScale", &Armature::timeScale)
        .Field("unscaledTime", &Armature::unscaledTime)
        .Operation("Play", &Armature::PlayAsAuthored);
}

void Armature::Loaded(const Node& fields) {
    slots = rig->slots;
    if (firstAnimation.empty()) return;
    // Reports the name at the field that holds it; Play would merely log it.
    if (!rig->animations.contains(firstAnimation)) fields["animation"].Fail("unknown animation {}", firstAnimation);
    Play(firstAnimation);
}

void Armature::Play(std::string_view name, int times) {
    const auto found = rig->animations.find(name);
    if (found == rig->animations.end()) return Log::Error("the rig {} has no animation {}", rig->name, name);
    player.Play(*rig, found->second, times, fade);
}

bool Armature::IsPlaying(std::string_view name) const {
    const auto found = rig->animations.find(name);
    // Compares addresses: the player must be on the rig's own entry for this name. An unknown name
    // gives false and logs nothing.
    return found != rig->animations.end() && player.Current() == &found->second && player.IsPlaying();
}

Sprite Armature::Display(std::string_view slot) const {
    const auto index = FindSlot(slot);
    return index ? Shown(*index) : Sprite();
}

void Armature::SetDisplayIndex(std::string_view slot, int index) {
    // The index is not checked here, since Shown gives no sprite for one outside the displays.
    if (const auto found = FindSlot(slot)) slots[*found].display = index;
}

void Armature::ReplaceDisplay(std::string_view slot, std::string_view armature, std::string_view image) {
    const auto index = FindSlot(slot);
    if (!index) return;
    const Sprite sprite = FindImage(*index, armature, image);
    if (!sprite) return Log::Error("the rig {} has no image {} in {}", rig->name, image, armature);
    Rig::Slot& target = slots[*index];
    // With the display at -1 there is no entry to replace, and the slot stays as it was.
    if (target.display >= 0 && target.display < std::ssize(target.displays)) target.displays[target.display] = sprite;
}

std::vector<Armature::Piece> Armature::Pieces(std::span<const std::string> omitted) const {
    const std::vector<Affine> bones = player.Place(*rig, Object().ToWorld());
    std::vector<Piece> pieces;
    pieces.reserve(slots.size());
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        if (std::ranges::count(omitted, slots[slot].name) > 0) continue;
        // Slots that show nothing add no piece, so a piece's position in the result need not be
        // its slot's index.
        if (Sprite sprite = Shown(slot)) pieces.push_back({std::move(sprite), bones[slots[slot].bone]});
    }
    return pieces;
}

void Armature::OnEnable() {
    PortableRenderer::OnEnable();
    TheAnimations().poses.Add(*this);
}

void Armature::OnDisable() {
    PortableRenderer::OnDisable();
    TheAnimations().poses.Remove(*this);
}

void Armature::DrawWith(DrawList& list, const Paint& paint) {
    for (const Piece& piece : Pieces()) DrawSprite(list, piece.sprite, piece.toWorld, paint);
}

std::optional<std::size_t> Armature::FindSlot(std::string_view name) const {
    const auto found = std::ranges::find(slots, name, &Rig::Slot::name);
    if (found != slots.end()) return found - slots.begin();
    Log::Error("the rig {} has no slot {}", rig->name, name);
    return std::nullopt;
}

Sprite Armature::FindImage(std::size_t slot, std::string_view armature, std::string_view image) const {
    if (armature == rig->name) {
        // Searches the rig's slots rather than this object's, so that a picture that was replaced
        // can be put back by name.
        const std::vector<Sprite>& own = rig->slots[slot].displays;
        const auto found = std::ranges::find(own, image, &Sprite::Name);
        return found == own.end() ? Sprite() : *found;
    }
    const auto images = rig->armatures.find(armature);
    if (images == rig->armatures.end()) return {};
    const auto found = images->second.find(image);
    return found == images->second.end() ? Sprite() : found->second;
}

Sprite Armature::Shown(std::size_t slot) const {
    // The player has the last word on the index. With two displays, 0 and 1 give a sprite, while
    // -1 and 2 give none.
    const int index = player.Display(slot, slots[slot].display);
    return index >= 0 && index < std::ssize(slots[slot].displays) ? slots[slot].displays[index] : Sprite();
}
