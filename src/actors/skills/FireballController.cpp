/*
 * Launches itself on spawning at a speed that follows the hero's state, and despawns after a short
 * time.
 */
#include "actors/skills/FireballController.h"

#include "actors/hero/PlayerController.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "run/flow/GameManager.h"
#include "ui/motion/AutoRotate.h"

AUTHORABLE(FireballController);

void FireballController::Describe(Type<FireballController>& type) {
    type.Base<BulletController>()
        .Field("despawnTime", &FireballController::despawnTime)
        .Field("powerupSpeedMultiplier", &FireballController::powerupSpeedMultiplier);
}

void FireballController::OnSpawned() {
    const Ref<PlayerController> hero = CurrentHero();
    if (!hero) return;
    isDone = isBumped = true;
    ar->SetEnabled(false);
    col->SetEnabled(true);
    timer = 0;
    // Along the way that the launcher has turned it, which is upward for a flying hero too.
    Vec2 velocity = speed * Normalized({1, hero->IsRising() ? 1 : 0});
    // Only the forward part is scaled, so a rising shot flies flatter as it gets faster: a factor
    // of 1.5 turns (0.71, 0.71) into (1.06, 0.71).
    velocity.x *= hero->BoostModifier() * hero->WindModifier() * (hero->IsPowerup() ? powerupSpeedMultiplier : 1);
    rb->SetVelocity(velocity);
    Log::Info("fireball velocity ({}, {})", velocity.x, velocity.y);
}

void FireballController::OnFrame() {
    // A despawnTime of zero or less means no time limit. The clock also stands still while the
    // collider is off.
    if (!col->IsEnabled() || despawnTime <= 0) return;
    timer += Time::Delta();
    if (timer >= despawnTime) Despawn();
}
