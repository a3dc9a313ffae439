/*
 * Leaves a puff of smoke at the spot where a dash starts. The dash message moves it to the hero
 * and triggers the animation, which later calls Check to tilt and shift it.
 */
#include "actors/effects/DashSmoke.h"

#include "actors/hero/PlayerController.h"
#include "core/events/MsgType.h"
#include "engine/animation/Animator.h"
#include "engine/content/Type.h"
#include "run/flow/GameManager.h"

namespace {
constexpr float risingSpeed = 0.1f;
}

AUTHORABLE(DashSmoke);

void DashSmoke::Describe(Type<DashSmoke>& type) {
    type.Required("anim", &DashSmoke::anim)
        .Field("offset", &DashSmoke::offset)
        .Field("offsetUp", &DashSmoke::offsetUp)
        .Field("angle", &DashSmoke::angle)
        .Operation("Check", &DashSmoke::Check)
        .Operation("Hide", &DashSmoke::Hide);
}

void DashSmoke::OnStart() {
    Listen(MsgType::DashStart, &DashSmoke::OnDashStart);
}

void DashSmoke::OnDashStart() {
    // Without a parent it no longer moves along with the hero.
    Object().SetParent(nullptr);
    Object().SetPosition(TheHero().Position());
    anim->SetTrigger("Dash");
}

void DashSmoke::Check() {
    const PlayerController& hero = TheHero();
    const float speed = hero.ModifiedSpeed();
    // The tilt grows with the share of climb in the speed: with angle 40, a climb of 5 at speed 10
    // gives 20. A speed of 0 would divide by zero, so it gives no tilt.
    Object().SetAngle(speed == 0 ? 0 : angle * hero.SpeedY() / speed);
    Object().Translate(hero.SpeedY() > risingSpeed ? offsetUp : offset);
}
