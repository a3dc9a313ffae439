#include "actors/hero/PlayerController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace {

/// The hero is thrown back onto what is no higher than this.
constexpr float backwardStepHeight = 0.7f;

}  // namespace

void PlayerController::Backlash(float distance, float duration, float gravityScale) {
    if (isGiant || isBurst) return;
    if (!IsPowerup()) DashTimerStop();
    backlashTimer = currBacklashDuration = duration;
    currBacklash = distance;
    currBacklashGravityScale = gravityScale;
    SetVertical(0, BaseGravityScale() * gravityScale);
}

void PlayerController::Backlash() {
    Backlash(config->bumpBacklash, config->bumpBacklashDuration, config->bumpBacklashGravityScale);
}

void PlayerController::BacklashBulletBump() {
    Backlash(config->bulletBacklash, config->bulletBacklashDuration, config->bulletBacklashGravityScale);
}

void PlayerController::BacklashEnemyBump(bool isUp) {
    if (config->enemyBacklashDuration <= 0) return;
    const float gravityScale = isUp ? config->enemyBacklashGravityScale2 : config->enemyBacklashGravityScale;
    Backlash(config->enemyBacklash, config->enemyBacklashDuration, gravityScale);
}

void PlayerController::StepBack(float speed) {
    float distance = std::min(backlashTimer, Time::Delta()) * std::abs(speed);
    const Collider* obstacle = nullptr;
    for (const Ref<SceneObject>& probe : lefts) {
        if (const RayHit hit = Cast(probe->Position(), -right, distance, config->dashRaycastLayer)) {
            distance = hit.distance;
            obstacle = hit.collider;
        }
    }
    if (obstacle) ClimbBackOnto(*obstacle);
    MoveBy(-distance);

    const bool wasDashing = IsDashing();
    if (CountDown(backlashTimer)) {
        // The cool-down ends with the knock-back, so that a dash asked for during it goes at once.
        dashCDTimer = 0;
        if (dashCached) Dash();
    }
    // A dash that starts here has had none of this frame, and must not be cut short by it.
    if (wasDashing) SpendDash(Time::Delta());
}

void PlayerController::ClimbBackOnto(const Collider& obstacle) {
    const float rise = obstacle.Bounds().max.y - Bounds().min.y;
    if (rise > 0 && rise <= backwardStepHeight && HasRoomOn(obstacle, rise)) Object().Translate({0, rise});
}
