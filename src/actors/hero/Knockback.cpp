#include "actors/hero/Knockback.h"

#include "actors/hero/PlayerController.h"
#include "actors/hero/Timer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace {

/// The hero is thrown back onto what is no higher than this.
constexpr float backwardStepHeight = 0.7f;

}  // namespace

bool HeroKnockback::Step(float seconds) {
    return CountDown(backlashTimer, seconds);
}

void PlayerController::Backlash(float distance, float duration, float gravityScale) {
    if (isGiant || IsBurst()) return;
    if (!IsPowerup()) DashTimerStop();
    knockback.Start(distance, duration, gravityScale);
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
    float distance = std::min(knockback.TimeLeft(), Time::Delta()) * std::abs(speed);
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
    if (knockback.Step(Time::Delta())) {
        // The cool-down ends with the knock-back, so that a dash asked for during it goes at once.
        dash.EndCooldown();
        if (dash.IsQueued()) Dash();
    }
    // A dash that starts here has had none of this frame, and must not be cut short by it.
    if (wasDashing) SpendDash(Time::Delta());
}

void PlayerController::ClimbBackOnto(const Collider& obstacle) {
    const float rise = obstacle.Bounds().max.y - Bounds().min.y;
    if (rise > 0 && rise <= backwardStepHeight && HasRoomOn(obstacle, rise)) Object().Translate({0, rise});
}
