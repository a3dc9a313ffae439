#pragma once

#include <functional>
#include <span>

#include "core/enums/EDestructReason.h"
#include "engine/base/LayerMask.h"
#include "engine/content/Template.h"
#include "run/level/ETileEvent.h"

class Collider;
class PlayerController;

// What robots, missiles and drums have in common when they are sent flying and crash into things.

/// The speed that a crashing hero hits with.
float CrashSpeed(const PlayerController& hero);

/// Casts a ray from each point, through the caster's own colliders, and reports each hit.
void ProbeAhead(const SceneObject& caster, std::span<const Ref<SceneObject>> points, Vec2 direction, float length,
                LayerMask layers, const std::function<void(Collider&)>& onHit);

// These three do nothing, and the first two say so, when the target is not what its tag promised.
bool BurstBubble(SceneObject& target, EDestructReason reason);
bool SetOffDrum(SceneObject& target);
void PutOutLaser(SceneObject& target, EDestructReason reason);

/// How long a tile in an explosion takes to break, so that a wall crumbles rather than vanishes.
float CrumbleDelay();
/// The shake, the fire and the bang.
void ShowExplosion(const Template& effect, Vec2 centre);

/// Whether the event sweeps the hazards off the screen.
constexpr bool ClearsHazards(ETileEvent event) {
    return event == ETileEvent::PowerupEnd || event == ETileEvent::MidasTouch || event == ETileEvent::SkillWave;
}
