/*
 * Turns the time within an animation into offsets on the rest pose, and those into placements of
 * the bones. One `Offset` serves both placing and the start of a fade, so a new animation sets out
 * from the pose last shown.
 */
#include "engine/animation/rig/RigPlayer.h"

void RigPlayer::Play(const Rig& rig, const Rig::Animation& next, int times, float fadeSeconds) {
    fadeFrom.resize(rig.bones.size());
    // Must come before the fields below change, as `Offset` still reads the old animation, time
    // and fade.
    for (std::size_t bone = 0; bone < fadeFrom.size(); ++bone) fadeFrom[bone] = Offset(bone);
    fadeLeft = fadeDuration = animation ? fadeSeconds : 0;
    animation = &next;
    // With -1, a looping animation gets 0, for ever, and another gets 1.
    playTimes = times >= 0 ? times : next.loop ? 0 : 1;
    time = 0;
}

void RigPlayer::Advance(float seconds) {
    if (!animation) return;
    // Endless play wraps the time; counted play lets it run past the end, which is how `IsPlaying`
    // turns false.
    time = playTimes == 0 ? Repeat(time + seconds, animation->length) : time + seconds;
    fadeLeft = MoveTowards(fadeLeft, 0, std::abs(seconds));
}

std::vector<Affine> RigPlayer::Place(const Rig& rig, const Affine& root) const {
    std::vector<Affine> placements;
    placements.reserve(rig.bones.size());
    for (const Rig::Bone& bone : rig.bones) {
        const BonePose offset = Offset(placements.size());
        const Affine local =
            Affine::From(bone.rest.at + offset.at, bone.rest.angle + offset.angle, bone.rest.scale * offset.scale);
        placements.push_back((bone.parent == Rig::none ? root : placements[bone.parent]) * local);
    }
    return placements;
}

int RigPlayer::Display(std::size_t slot, int otherwise) const {
    if (!animation || animation->displays[slot].IsEmpty()) return otherwise;
    return animation->displays[slot].Stepped(Phase());
}

BonePose RigPlayer::Offset(std::size_t bone) const {
    BonePose pose;
    if (!animation) return pose;
    const Rig::BoneMotion& motion = animation->bones[bone];
    const float phase = Phase();
    if (!motion.at.IsEmpty()) pose.at = motion.at.Smooth(phase);
    if (!motion.angle.IsEmpty()) pose.angle = motion.angle.Smooth(phase);
    if (!motion.scale.IsEmpty()) pose.scale = motion.scale.Smooth(phase);
    if (fadeLeft <= 0) return pose;

    const BonePose& old = fadeFrom[bone];
    // The old pose's share: 1 at the start, 0.5 halfway, 0 at the end.
    const float share = glm::smoothstep(0.0f, fadeDuration, fadeLeft);
    return {Mix(pose.at, old.at, share), Mix(pose.angle, old.angle, share), Mix(pose.scale, old.scale, share)};
}
