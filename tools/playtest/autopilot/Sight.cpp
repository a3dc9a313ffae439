/*
 * Turns the colliders in the camera's view into a list of things from left to right, with their
 * boxes, speeds and dangers. An object is recognised by its components first and by its tag only
 * after that. Speeds come from the places kept since the last look, so one Sight has to be used
 * again from look to look. The room around crates is worked out last, because it needs the
 * finished list.
 */
#include "playtest/autopilot/Sight.h"

#include "actors/effects/SlimeController.h"
#include "actors/hazards/BulletController.h"
#include "actors/hazards/EnemyController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "run/tiles/PitController.h"

namespace {

using Kind = Thing::Kind;

constexpr float fastestThing = 40;  // Anything faster is a pooled object that has come round again.

constexpr std::pair<std::string_view, Kind> kindsByTag[] = {
    {"Pickup", Kind::Coin},    {"Powerup", Kind::Star},    {"Platform", Kind::Crate}, {"HitAway", Kind::Drum},
    {"Explosive", Kind::Drum}, {"CoinTile", Kind::Bubble}, {"Spring", Kind::Spring},
};

std::optional<Thing> Recognise(const Collider& collider) {
    const SceneObject& object = collider.Object();
    if (const auto* robot = object.Get<EnemyController>()) {
        // Only the robot's own collider counts, so that its other colliders do not make a second
        // robot.
        if (robot->col.Get() != &collider || robot->IsBumped()) return std::nullopt;
        return Thing{.kind = Kind::Robot, .hurtsDash = bool(robot->shieldLeft), .hurtsStomp = bool(robot->shieldUp)};
    }
    if (const auto* missile = object.Get<BulletController>())
        return missile->IsDone() ? std::nullopt : std::optional(Thing{Kind::Missile});
    if (object.Get<SlimeController>()) return Thing{.kind = Kind::Missile, .bounces = true};
    if (const auto* pit = object.Get<PitController>()) {
        if (Contains(object.name, "Shield")) return std::nullopt;
        return Thing{.kind = Kind::Hazard, .hurtsDash = !pit->IsDashInvincible()};
    }
    for (const auto& [tag, kind] : kindsByTag)
        if (object.tag == tag) return Thing{kind};
    return std::nullopt;
}

void FindRoomAroundCrates(std::vector<Thing>& things) {
    const auto isFree = [&things](Vec2 point) {
        return std::abs(point.y) < 5 && std::ranges::none_of(things, [point](const Thing& thing) {
                   return thing.kind == Kind::Crate && thing.box.Contains(point);
               });
    };
    for (Thing& crate : things) {
        if (crate.kind != Kind::Crate) continue;
        // The hero needs room for its body: above the crate and one unit further on, or below it
        // and one unit deeper. A crate whose bottom is at -3.5 fails, as the deeper point lies at
        // -5.3, under the ground.
        const Vec2 above = crate.box.At({0.5f, 1}) + Vec2(0, 0.8f), below = crate.box.At({0.5f, 0}) - Vec2(0, 0.8f);
        crate.canClimb = isFree(above) && isFree(above + Vec2(1, 0));
        crate.canDuck = isFree(below) && isFree(below - Vec2(0, 1));
    }
}

}  // namespace

std::vector<Thing> Sight::Look() {
    const Rect view = Camera::Main().View();
    const float elapsed = Time::Now() - std::exchange(lastTime, Time::Now());
    // Only the last look is remembered, so what was out of view starts again with no speed.
    const auto before = std::exchange(lastPlaces, {});

    std::vector<Thing> things;
    // The circle reaches the corners of the view and so takes in more than the view, which the
    // test below cuts away.
    for (const Collider* collider : Physics::OverlapCircle(view.Center(), glm::length(view.Extents()))) {
        std::optional<Thing> thing = Recognise(*collider);
        if (!thing || !view.Overlaps(collider->Bounds())) continue;
        thing->box = collider->Bounds();
        const Vec2 place = lastPlaces[collider] = thing->box.Center();
        const auto last = before.find(collider);
        // In 0.1 s a thing may move less than 4 units. With no time elapsed the test fails, which
        // also keeps the division from being by 0.
        if (last != before.end() && glm::distance(place, last->second) < fastestThing * elapsed)
            thing->velocity = (place - last->second) / elapsed;
        things.push_back(*thing);
    }
    std::ranges::sort(things, {}, [](const Thing& thing) { return std::pair(thing.box.min.x, thing.box.min.y); });
    // Cutting after the sort drops what is furthest right. Forecast marks things in a bitset of
    // this size, so the list must not be longer.
    things.resize(std::min(things.size(), mostThings));
    FindRoomAroundCrates(things);
    return things;
}
