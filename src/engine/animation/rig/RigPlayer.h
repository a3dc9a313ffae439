#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/rig/Rig.h"
#include "engine/base/Affine.h"

/// Plays a rig's animations, fading from one to the next.
class RigPlayer {
public:
    /// Starts an animation of `rig` over. It plays so many `times`: 0 is for ever, and -1 as the animation itself says.
    void Play(const Rig& rig, const Rig::Animation& next, int times, float fadeSeconds);
    void Advance(float seconds);

    /// Null before the first `Play`.
    const Rig::Animation* Current() const { return animation; }
    bool IsPlaying() const { return animation && (playTimes == 0 || time < Duration()); }

    /// Where each bone lies when the rig itself lies at `root`.
    std::vector<Affine> Place(const Rig& rig, const Affine& root) const;
    /// The display that the animation wants in a slot, or `otherwise`.
    int Display(std::size_t slot, int otherwise) const;

private:
    float Duration() const { return animation->length * static_cast<float>(playTimes); }
    float Phase() const { return IsPlaying() ? Repeat(time, animation->length) : animation->length; }
    BonePose Offset(std::size_t bone) const;

    const Rig::Animation* animation = nullptr;
    int playTimes = 0;
    float time = 0;
    /// The offsets at the moment of the last `Play`, so that a fade that cuts another short does not jump.
    std::vector<BonePose> fadeFrom;
    float fadeDuration = 0;
    float fadeLeft = 0;
};
