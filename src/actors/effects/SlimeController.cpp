/*
 * Moves a blob leftwards, turning its vertical speed round at the ground pieces that it touches,
 * and settles what happens when it meets the hero. OnEnable picks the speeds and clears both
 * flags. From then on isDone ends its dealings with the hero, and isBumped lets a knock change its
 * course once.
 */
#include "actors/effects/SlimeController.h"

#include "actors/hero/PlayerController.h"
#include "core/base/Tag.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "run/camera/SimpleCameraController.h"
#include "run/effects/Effects.h"
#include "run/flow/GameManager.h"
#include "run/tiles/HeroContact.h"
#include "sound/SoundManager.h"

AUTHORABLE(SlimeController);

void SlimeController::Describe(Type<SlimeController>& type) {
    type.Field("speedmin", &SlimeController::speedmin)
        .Field("speedmax", &SlimeController::speedmax)
        .Field("speedminy", &SlimeController::speedminy)
        .Field("speedmaxy", &SlimeController::speedmaxy)
        .Field("speedMultiplier", &SlimeController::speedMultiplier)
        .Required("rb", &SlimeController::rb)
        .Required("audioSource", &SlimeController::audioSource)
        .Required("fragmentsPrefab", &SlimeController::fragmentsPrefab);
}

void SlimeController::OnEnable() {
    const bool startsUpward = Chance().Range(0, 2) == 0;
    const float speedX = Chance().Range(speedmin, speedmax);
    const float speedY = Chance().Range(speedminy, speedmaxy);
    // Both speeds are drawn as sizes and get their signs here: 5 and 12 give (-5, 12) or (-5,
    // -12).
    rb->SetVelocity({-speedX, startsUpward ? speedY : -speedY});
    isDone = isBumped = false;
}

void SlimeController::Bump(float speedX, float speedY) {
    if (isBumped) return;
    rb->SetVelocity({speedX, speedY});
    // Setting isDone as well makes MeetHero ignore the blob from now on, so it can no longer hurt
    // or be splashed.
    isDone = isBumped = true;
}

void SlimeController::OnTriggerEnter(Collider& other) {
    if (SimpleCameraController::Instance().IsOffScreen(Object().Position())) return;
    if (IsHero(other)) {
        MeetHero(other);
    } else if (other.Object().tag == Tag::Ground) {
        BounceOff(other.Object());
    }
}

void SlimeController::MeetHero(const Collider& part) {
    if (isDone) return;
    PlayerController& hero = TheHero();
    if (!hero.IsEnabled()) return;  // out of play while it comes back to life
    if (hero.IsDashing() || hero.IsDashStopping() || hero.IsPowerup()) {
        SpawnEffect(fragmentsPrefab, Object().Position());
        Despawn(Object());
    } else if (!part.IsTrigger()) {
        // A trigger part of the hero does not get hurt and leaves isDone unset, so a solid part
        // that touches later still counts.
        hero.Hurt(1, "");
        isDone = true;
    }
}

void SlimeController::BounceOff(const SceneObject& ground) {
    // The sign comes from which side of the ground's centre the blob is on, not from flipping the
    // velocity. Touching two pieces of floor at once therefore sends it up both times: -12 becomes
    // 12, and 12 stays 12.
    const float away = Object().Position().y > ground.Position().y ? 1 : -1;
    rb->SetVelocity({rb->Velocity().x, away * std::abs(rb->Velocity().y)});
    SoundManager::Instance().PlaySound(*audioSource);
}
