/*
 * Lets the hero collect a coin by touching it or by drawing it in with a magnet. OnTriggerEnter
 * picks the way: a touch collects at once, while a magnet hands the coin to OnFrame, which flies
 * it to the hero until AttractOver. Both ways end in PickUp, which pays out and plays the effects.
 * An enabled collider means that the coin is still free to be taken.
 */
#include "actors/pickups/PickupController.h"

#include "actors/hero/PlayerController.h"
#include "core/base/Tag.h"
#include "core/events/MsgType.h"
#include "engine/animation/Animator.h"
#include "engine/content/Type.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/text/Format.h"
#include "run/effects/Effects.h"
#include "run/flow/GameManager.h"
#include "run/flow/SlowMotion.h"
#include "run/level/LevelManager.h"
#include "run/tiles/HeroContact.h"
#include "run/tiles/TileController.h"
#include "sound/SoundManager.h"
#include "ui/toasts/Toasts.h"

namespace {
constexpr float catchDistance = 0.5f;
constexpr float purpleSlowScale = 0.3f;
constexpr float purpleSlowTime = 0.1f;
}  // namespace

AUTHORABLE(PickupController);

void PickupController::Describe(Type<PickupController>& type) {
    type.Required("tile", &PickupController::tile)
        .Field("score", &PickupController::score)
        .Required("rd", &PickupController::rd)
        .Required("col", &PickupController::col)
        .Required("anim", &PickupController::anim)
        .Field("attractAcc", &PickupController::attractAcc)
        .Field("attractInitSpeed", &PickupController::attractInitSpeed)
        .Field("attractPowerupMinSpeed", &PickupController::attractPowerupMinSpeed);
}

void PickupController::OnSpawned() {
    // Starts at the phase of the shared animator, so coins spawned at different times spin in
    // step.
    anim->Play("Coin", MyDebug::GetCoinAnimSync());
}

// Undoes what either way of collecting leaves behind, so the coin can be picked up again.
void PickupController::BecomeVisible() {
    col->SetEnabled(true);
    rd->SetEnabled(true);
    isAttracted = false;
}

void PickupController::OnTriggerEnter(Collider& other) {
    // A coin that was taken or is already flying ignores further contacts, so it cannot pay twice.
    if (!col->IsEnabled()) return;
    if (other.Object().tag == Tag::Magnet) {
        // From here on touching the hero has no effect, and only OnFrame can finish the pickup.
        col->SetEnabled(false);
        isAttracted = true;
        currSpeed = attractInitSpeed;
    } else if (IsHero(other)) {
        Collect();
    }
}

void PickupController::Collect() {
    if (!col->IsEnabled()) return;
    PickUp();
    col->SetEnabled(false);
    rd->SetEnabled(false);
}

void PickupController::OnFrame() {
    if (!isAttracted) return;
    const Ref<PlayerController> hero = CurrentHero();
    // With no active hero the coin hangs where it is and keeps its speed.
    if (!hero || !hero->IsEnabled()) return;

    // The whole tile travels, so distances are measured from its position and not the coin's.
    SceneObject& carrier = tile->Object();
    // A powered-up hero who has passed the coin could outrun it, so its speed is raised to a
    // minimum.
    if (hero->IsPowerup() && hero->Position().x > carrier.Position().x)
        currSpeed = std::max(currSpeed, attractPowerupMinSpeed);
    // The speed grows every frame: from 5, with an acceleration of 20 and a frame of 0.02 s, it
    // becomes 5.4 and the coin moves up to 0.108.
    currSpeed += attractAcc * Time::Delta();
    carrier.SetPosition(MoveTowards(carrier.Position(), hero->Position(), currSpeed * Time::Delta()));
    if (glm::distance(carrier.Position(), hero->Position()) <= catchDistance) AttractOver();
}

void PickupController::AttractOver() {
    PickUp();
    rd->SetEnabled(false);
    isAttracted = false;
}

void PickupController::PickUp() {
    MsgType::Pickup.Broadcast(*tile);
    TheHero().AddCoin(score, Object(), true);
    // A purple coin is recognised by its score alone and gets its own sound and effects instead of
    // the usual ones.
    if (score == purpleCoinValue) return CelebratePurple();
    SoundManager::Instance().Play("pickup", TheHero().GetPickupPitch(), false);
    SpawnEffect("PickItem", Object().Position());
}

void PickupController::CelebratePurple() {
    const Vec2 position = Object().Position();
    SoundManager::Instance().Play("pickup5");
    SpawnEffect("PickItem5", position);
    SpawnEffect("CoinUp5NoFX", position);
    MyDebug::SlowDownEx(purpleSlowScale, purpleSlowTime);
    MyDebug::ShowMsg(Format("x<size=4> </size>{0}", score), Camera::Main().WorldToViewport(position), "MsgTextCoin");
}

float MyDebug::GetCoinAnimSync() {
    const Ref<Animator>& spin = LevelManager::Instance().coinAnimSync;
    // Without a shared animator, coins start from the beginning of the animation.
    return spin ? spin->NormalizedTime() : 0;
}
