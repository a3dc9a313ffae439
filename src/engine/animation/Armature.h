#pragma once

#include "engine/animation/Animated.h"
#include "engine/animation/PortableRenderer.h"
#include "engine/animation/rig/RigPlayer.h"

/// Shows a rig of content/rigs, in the world or in the interface. A name that the rig lacks is logged as an error.
class Armature : public PortableRenderer, public Animated {
public:
    /// One picture of a figure, and its place in the world.
    struct Piece {
        Sprite sprite;
        Affine toWorld;
    };

    static void Describe(Type<Armature>& type);
    void Loaded(const Node& fields);

    /// Fades into an animation, which plays so many `times`: 0 is for ever, and -1 as the rig says.
    void Play(std::string_view name, int times = -1);
    bool IsPlaying(std::string_view name) const;

    const std::string& RigName() const { return rig->name; }
    /// The slots as the rig has them, before any change made here.
    std::span<const Rig::Slot> RigSlots() const { return rig->slots; }
    /// What a slot shows now; no sprite when it shows nothing.
    Sprite Display(std::string_view slot) const;
    /// -1 shows nothing.
    void SetDisplayIndex(std::string_view slot, int index);
    /// Puts a picture of one of the rig's further armatures in place of the slot's current display. The armature
    /// `RigName()` holds the slot's own pictures.
    void ReplaceDisplay(std::string_view slot, std::string_view armature, std::string_view image);

    /// The present pose, back to front, without the slots named.
    std::vector<Piece> Pieces(std::span<const std::string> omitted = {}) const;

    float timeScale = 1;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Animate(float seconds) override { player.Advance(seconds * timeScale); }
    void DrawWith(DrawList& list, const Paint& paint) override;

    void PlayAsAuthored(const std::string& name) { Play(name); }
    std::optional<std::size_t> FindSlot(std::string_view name) const;
    Sprite FindImage(std::size_t slot, std::string_view armature, std::string_view image) const;
    Sprite Shown(std::size_t slot) const;

    const Rig* rig = nullptr;
    std::string firstAnimation;
    float fade = 0.1f;

    std::vector<Rig::Slot> slots;
    RigPlayer player;
};
