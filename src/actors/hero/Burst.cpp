/*
 * Decides whether a dash becomes a burst, and sets the burst off. CheckBurst casts a ray from each
 * front probe and IsBurstTarget judges what it hit. StartBurst then shortens the dash, widens the
 * hero's probes, blasts the surroundings and raises the combo. Its timers must already have been
 * set by the dash's start, because it only scales them.
 */
#include "actors/hero/Burst.h"

#include "actors/hero/HeroBlasts.h"
#include "actors/hero/PlayerController.h"
#include "core/base/Tag.h"
#include "core/events/MsgType.h"
#include "core/rules/Tuning.h"
#include "core/state/RuntimeData.h"
#include "engine/animation/Animator.h"
#include "engine/base/Strings.h"
#include "engine/physics/Physics.h"
#include "engine/pool/Pool.h"
#include "run/camera/SimpleCameraController.h"
#include "run/flow/GameManager.h"

namespace {

/// How much farther off than anything else a "-SD" crate sets off a burst.
constexpr float superCrateReach = 1.5f;
constexpr float burstCooldownShare = 0.25f;
constexpr float hitStop = 0.05f;
constexpr float shockwaveScale = 0.6f;
constexpr float shockwaveTime = 0.3f;

}  // namespace

// -1 marks a level that has not been read yet.
int HeroBurst::MinLevel() {
    if (burstMinLevel == -1) burstMinLevel = MyDebug::Hardcode("burstminlevel");
    return burstMinLevel;
}

bool PlayerController::IsCrashable(const SceneObject& object) {
    const bool isShield = object.tag == Tag::Pit && Contains(object.name, "Shield");
    return object.tag != Tag::Pickup && object.tag != Tag::Ground && !isShield;
}

bool PlayerController::CheckBurst() {
    if (isGiant || RuntimeData::Instance().level < BurstMinLevel() || !bursts.IsEnabled() || IsBumping()) return false;
    const float reach =
        config->burstDistance + burstBonusDistance + (IsRising() ? config->burstDashupExtraDistance : 0);
    const Vec2 direction = IsRising() ? Normalized(up + right) : right;
    return std::ranges::any_of(rights, [&](const Ref<SceneObject>& probe) {
        const RayHit hit = Cast(probe->Position(), direction, reach + config->burstExtraDistance + superCrateReach,
                                config->burstLayer);
        return hit && IsBurstTarget(hit, reach);
    });
}

// The ray is cast longer than the usual limit, and the limit is applied here. With a reach of 3
// and an extra of 1 the ray is 5.5 long: a crate counts up to 3, a bullet up to 4, and a "-SD"
// object wherever the ray found it.
bool PlayerController::IsBurstTarget(const RayHit& hit, float reach) const {
    const SceneObject& object = hit.Object();
    if (!IsCrashable(object) || (object.tag == Tag::Platform && Contains(object.name, "Thin"))) return false;
    if (Contains(object.name, "-SD")) return true;
    return hit.distance <= (object.tag == Tag::Bullet ? reach + config->burstExtraDistance : reach);
}

void PlayerController::StartBurst() {
    dash.Shorten(config->burstTimeMod, burstCooldownShare);
    StretchProbes(config->burstScale);
    StretchPickup(config->burstScale);

    GameManager::Instance().SlowDown(0, hitStop);
    // The blast gets the number of earlier bursts, 0 for the first in a row, while the broadcast
    // below already counts this one and sends 1.
    Blast(bursts.Combo(), true);
    Pool::Named("Misc").Spawn(Template::Named("BurstNova"), {.position = Position(), .angle = 0, .parent = &Object()});
    bursts.AddToCombo();
    SimpleCameraController::Instance().Shockwave(Position() + right, shockwaveScale, shockwaveTime);
    MsgType::BurstDash.Broadcast(bursts.Combo());
    // DashStop shows the avatar again under the same test.
    if (!burst) return;
    burst->SetTrigger("Dash");
    ShowAvatar(false);
}

void PlayerController::Blast(int combo, bool playSound) {
    const Vec2 centre = Position() + Vec2(config->burstExplodeOffset);
    MyDebug::Explode(centre, burstRadius, config->burstLayer, EDestructReason::Burst, combo, playSound);
}
