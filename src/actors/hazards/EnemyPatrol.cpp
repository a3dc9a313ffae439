/*
 * Moves a flying robot to and fro around the place where it was enabled, along one axis and at a
 * speed drawn once per life.
 */
#include "actors/hazards/EnemyController.h"
#include "actors/hero/PlayerController.h"
#include "run/flow/GameManager.h"

namespace {
/// A robot that is flying at the hero from this near does not turn back.
constexpr float chargeDistance = 10;
}  // namespace

float EnemyController::PatrolPosition() const {
    return isHorizontal ? Object().Position().x : Object().Position().y;
}

void EnemyController::StartPatrol() {
    const float range = Chance().Range(flyRangeMin, flyRangeMax);
    posMin = PatrolPosition() - range;
    posMax = PatrolPosition() + range;
    dir = isHorizontal ? 1 : -1;
    flySpeed = Chance().Range(flySpeedMin, flySpeedMax);
}

void EnemyController::Fly() {
    // A charging robot may leave its range, and goes on charging after it has passed the hero.
    const bool isCharging = isHorizontal && dir < 0 && Object().Position().x - TheHero().Position().x < chargeDistance;
    const float room = dir > 0 ? posMax - PatrolPosition() : PatrolPosition() - posMin;
    const float step = flySpeed * Time::Delta();
    // With 0.1 left and a step of 0.3, it moves 0.1 and turns exactly at the limit.
    const bool turns = !isCharging && step > room;

    // Shields are siblings of the body, so the shared parent must move to take them along.
    SceneObject& carrier = shields.empty() ? Object() : *Object().Parent();
    carrier.Translate((isHorizontal ? Vec2(dir, 0) : Vec2(0, dir)) * (turns ? room : step));
    if (turns) dir = -dir;
    if (!isHorizontal) return;
    const Vec2 scale = Figure().LocalScale();
    Figure().SetLocalScale({-std::abs(scale.x) * dir, scale.y});
}
