/*
 * Turns each named missile pattern into warning markers at the edge of the screen, all spawned
 * from the "FloatUI" pool. A pattern first settles a height: this object's own, the hero's, or a
 * random one near the hero. AtEdge() then adds the camera's spawn x for that moment. Markers with
 * a delay wait in a routine and look up the edge again afterwards, since the camera has moved
 * meanwhile. No missile is created here.
 */
#include "actors/hazards/BulletSpawn.h"

#include "actors/hero/PlayerController.h"
#include "core/state/RuntimeData.h"
#include "engine/pool/Pool.h"
#include "engine/time/Routine.h"
#include "run/camera/SimpleCameraController.h"
#include "run/flow/GameManager.h"
#include "run/level/LevelManager.h"

namespace {

// How far above or below the hero an aimed missile, and a scattered one, may come.
constexpr float aimError = 0.7f;
constexpr float scatter = 2;
constexpr int lastLevelWithoutCurves = 4;

Vec2 AtEdge(float y, bool isReverse = false) {
    return {SimpleCameraController::Instance().GetBulletSpawnX(isReverse), y};
}

// The window is clipped before the draw, so heights do not pile up at a limit. With the hero at 1,
// an error of 2 and limits of 0 and 5, the draw is from 0 to 3.
float HeightNearHero(float error) {
    const LevelManager& level = LevelManager::Instance();
    const float y = TheHero().Position().y;
    return Chance().Range(std::max(y - error, level.spawnMinY), std::min(y + error, level.spawnMaxY));
}

/// The centre nearest to `wanted` that keeps a column in the level. One that is too long stands on the ground.
float FitColumn(float wanted, float halfLength) {
    const LevelManager& level = LevelManager::Instance();
    // Between limits 0 and 10, a column with a half length of 2 that wants its centre at 1 gets 2,
    // and one that wants 9 gets 8.
    if (wanted - level.spawnMinY < halfLength) return level.spawnMinY + halfLength;
    return std::min(wanted, level.spawnMaxY - halfLength);
}

}  // namespace

AUTHORABLE(BulletSpawn);

void BulletSpawn::Describe(Type<BulletSpawn>& type) {
    // Shoot is overloaded, so the cast picks the version without arguments.
    type.Operation("Follow", &BulletSpawn::Follow)
        .Operation("Shoot", static_cast<void (BulletSpawn::*)()>(&BulletSpawn::Shoot))
        .Operation("Shoot_R", &BulletSpawn::Shoot_R)
        .Operation("ShootNL", &BulletSpawn::ShootNL)
        .Operation("ShootNL_R", &BulletSpawn::ShootNL_R)
        .Operation("ShootCurve", &BulletSpawn::ShootCurve)
        .Operation("ShootCurveDown", &BulletSpawn::ShootCurveDown)
        .Operation("ShootCurveNL", &BulletSpawn::ShootCurveNL)
        .Operation("ShootCurveDownNL", &BulletSpawn::ShootCurveDownNL)
        .Operation("WarningMultiShoot", &BulletSpawn::WarningMultiShoot)
        .Operation("AimShoot", &BulletSpawn::AimShoot)
        .Operation("AimShootRand", &BulletSpawn::AimShootRand)
        .Operation("AimMultiShoot", &BulletSpawn::AimMultiShoot)
        .Operation("AimMultiShootCurve", &BulletSpawn::AimMultiShootCurve)
        .Operation("AimMultiRandShootCurve", &BulletSpawn::AimMultiRandShootCurve);
}

void BulletSpawn::Follow() {
    Shoot("BulletHint", AtEdge(TheHero().Position().y));
}

void BulletSpawn::ShootLevel(std::string_view marker, bool isReverse) {
    Shoot(marker, AtEdge(Object().Position().y, isReverse));
}

void BulletSpawn::WarningMultiShoot() {
    // The markers go up at 0, 0.18 and 0.36 seconds, at 0, 1.5 and 3 above this object.
    constexpr float rise = 1.5f, interval = 0.18f;
    for (const float step : {0.0f, 1.0f, 2.0f})
        Shoot("BulletWarning", AtEdge(Object().Position().y + rise * step), interval * step);
}

void BulletSpawn::AimShoot() {
    Shoot("BulletWarning", AtEdge(HeightNearHero(aimError)));
}

void BulletSpawn::AimShootRand() {
    // Up to level 4 the second draw is not made and the missile is aimed. The curved one is not
    // aimed: ShootCurve() uses this object's height.
    const bool isCurve = RuntimeData::Instance().level > lastLevelWithoutCurves && Chance().Range(0, 2) == 1;
    isCurve ? ShootCurve() : AimShoot();
}

void BulletSpawn::AimMultiShoot(int num) {
    const float spacing = Chance().Range(1.5f, 2.5f);
    const float interval = Chance().Range(0.3f, 0.4f);
    const float order = Chance().Range(0, 2) == 0 ? 1 : -1;
    const float aim = TheHero().Position().y + Chance().Range(-aimError, aimError);
    const float halfLength = (num - 1) * spacing / 2;
    // With three missiles, a spacing of 2 and a fitted centre of 5, order 1 gives 3, 5, 7 and
    // order -1 gives 7, 5, 3. All heights are fixed now, even for the markers that go up later.
    const float first = FitColumn(aim, halfLength) - halfLength * order;
    for (int i = 0; i < num; ++i) Shoot("BulletWarning", AtEdge(first + spacing * order * i), interval * i);
}

void BulletSpawn::AimMultiShootCurve(int num) {
    ShootCurves(num, Chance().Range(0.3f, 0.5f));
}

void BulletSpawn::AimMultiRandShootCurve() {
    const int count = Chance().Range(3, 5);
    ShootCurves(count, Chance().Range(0.25f, 0.35f));
}

// Each marker draws its own height as it goes up, so later ones keep up with a hero who has moved,
// unlike the column of AimMultiShoot().
void BulletSpawn::ShootCurves(int count, float interval) {
    for (int i = 0; i < count; ++i) ShootEx("CurveBulletWarning", interval * i);
}

void BulletSpawn::Shoot(std::string_view marker, Vec2 position) {
    Pool::Named("FloatUI").Spawn(Template::Named(marker), position);
}

void BulletSpawn::Shoot(std::string_view marker, Vec2 position, float delay) {
    delay <= 0 ? Shoot(marker, position) : StartRoutine(ShootCo(std::string(marker), position, delay));
}

// The marker is taken as a string by value because the routine outlives its caller, whose view may
// be gone after the wait. Of the position only y is kept, and the edge is the one for missiles
// that are not reversed.
Routine BulletSpawn::ShootCo(std::string marker, Vec2 position, float delay) {
    co_await Wait::Seconds(delay);
    // At the edge as it is now: a fast camera may have passed the old one, and the missile would come from behind.
    Shoot(marker, AtEdge(position.y));
}

void BulletSpawn::ShootEx(std::string_view marker) {
    Shoot(marker, AtEdge(HeightNearHero(scatter)));
}

void BulletSpawn::ShootEx(std::string_view marker, float delay) {
    delay <= 0 ? ShootEx(marker) : StartRoutine(ShootExCo(std::string(marker), delay));
}

Routine BulletSpawn::ShootExCo(std::string marker, float delay) {
    co_await Wait::Seconds(delay);
    ShootEx(marker);
}
