/*
 * A star that flies ahead of the hero, bounces through the level and grants power-up mode when
 * touched. The body handles height, through its velocity and gravity, while Advance moves the star
 * sideways by hand, so each bounce either sets a vertical velocity or flips dir. Each frame runs
 * in the order of leaving, turning or probing, then moving. The collider's enabled flag doubles as
 * the sign that the star is still to be had: once it is off, OnFrame and HitPlayer do nothing.
 */
#include "actors/pickups/PowerupController.h"

#include "actors/hero/PlayerController.h"
#include "core/base/Tag.h"
#include "core/events/MsgType.h"
#include "engine/animation/SpriteTrail.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "run/camera/SimpleCameraController.h"
#include "run/effects/Effects.h"
#include "run/flow/GameManager.h"
#include "run/level/LevelManager.h"
#include "run/tiles/CoinTile.h"
#include "run/tiles/HeroContact.h"
#include "run/tiles/SpringTile.h"
#include "sound/SoundManager.h"

namespace {

constexpr Vec2 raycastDirs[] = {{0, -1}, {0, 1}, {1, 0}, {-1, 0}};
constexpr float probeGap = 0.02f, probeLength = 0.1f;
/// It turns back this far beyond the screen's right edge.
constexpr float turnDistance = 4;
constexpr float springFactor = 3, bubbleFactor = 2.5f;
constexpr float wide = 1.2f, narrow = 0.83f, squashTime = 0.3f;
/// A star that is launching waits for a bursting hero this close behind it.
constexpr float catchDistance = 2.5f, waitingPace = 0.2f;
constexpr float trailTime = 0.6f;

}  // namespace

AUTHORABLE(PowerupController);

void PowerupController::Describe(Type<PowerupController>& type) {
    using Star = PowerupController;
    type.Required("rd", &Star::rd).Required("col", &Star::col).Required("trail", &Star::trail);
    type.Field("speedY", &Star::speedY)
        .Field("speedDelta", &Star::speedDelta)
        .Field("deceleration", &Star::deceleration);
    type.Field("initSpeedMultiplier", &Star::initSpeedMultiplier)
        .Field("initSpeedYMultiplier", &Star::initSpeedYMultiplier);
    type.Field("gravityScale", &Star::gravityScale).Field("despawnDistance", &Star::despawnDistance);
    type.Field("bounceLayer", &Star::bounceLayer);
}

void PowerupController::OnCreate() {
    rigid = Object().Need<Body>();
    // The collider's radius is read once, here. With a radius of 0.5 the probes start 0.52 from
    // the centre, so a ray does not begin inside the star's own circle.
    std::ranges::transform(raycastDirs, raycastOffsets.begin(),
                           [this](Vec2 towards) { return towards * (col->Radius() + probeGap); });
}

void PowerupController::OnSpawned() {
    // Fixed for this star's whole life; later changes of pace reach it only through SpeedModifier
    // in Advance.
    speed = TheHero().NormalSpeed() - speedDelta;
    currSpeed = speed * initSpeedMultiplier;
    dir = {1, 0};
    rigid->SetVelocity({0, speedY * initSpeedYMultiplier});
    rigid->SetGravityScale(gravityScale);
    rd->Object().SetLocalScale(1);
    trail->Play();
    LevelManager::Instance().powerupController = *this;
}

void PowerupController::OnDespawned() {
    BecomeVisible();
    Ref<HeroPrize>& awaited = LevelManager::Instance().powerupController;
    // A newer star may have taken the slot by now, and its entry must stay.
    if (awaited.Get() == this) awaited = nullptr;
}

void PowerupController::SetVisible(bool value) {
    col->SetEnabled(value);
    for (Renderer* picture : rd->Object().GetAllInChildren<Renderer>()) picture->SetEnabled(value);
}

void PowerupController::OnTriggerEnter(Collider& other) {
    if (IsHero(other)) HitPlayer(TheHero());
}

void PowerupController::HitPlayer(RunHero& player) {
    // Makes the prize count once, however often a touch is reported.
    if (!col->IsEnabled()) return;
    SoundManager::Instance().Play("powerupget");
    SpawnEffect("PickPowerup", player.Position());
    player.GetPowerup();
    trail->Stop();
    SetVisible(false);
    // The hidden star lives on for 0.6 seconds so that its trail can fade. OnDespawned then
    // switches collider and pictures back on, which OnSpawned does not do.
    After(trailTime, [this] { Despawn(Object()); });
    MsgType::EnterPowerup.Broadcast();
}

void PowerupController::OnFrame() {
    if (!col->IsEnabled()) return;
    const SimpleCameraController& camera = SimpleCameraController::Instance();
    const float x = Object().Position().x;
    if (camera.IsOffScreenLeft(x + despawnDistance)) return Despawn(Object());
    // Only a star heading right turns here. Without that test it would flip again on each frame
    // that it spends beyond the limit.
    if (dir.x > 0 && camera.IsOffScreenRight(x - turnDistance))
        dir = -dir;
    else
        Probe();
    Advance();
}

void PowerupController::Probe() {
    const Vec2 heading{dir.x, rigid->Velocity().y};
    for (std::size_t probe = 0; probe < raycastOffsets.size(); ++probe) {
        const Vec2 towards = raycastDirs[probe];
        // Skips directions that point away from the movement, so a surface just left is not hit
        // again. Moving right and falling, heading (1, -5) keeps down (5) and right (1). At zero
        // vertical speed both up and down are tried.
        if (glm::dot(towards, heading) < 0) continue;
        const Vec2 origin = Object().Position() + raycastOffsets[probe];
        const RayHit hit = Physics::RayCast(origin, towards, probeLength, bounceLayer);
        if (!hit) continue;
        SoundManager::Instance().Play("stargrounded");
        // The first hit ends the search, and up and down come before the sides. A spring is
        // recognised before the direction matters, so it throws the star even when touched from
        // the side.
        if (hit.Object().tag == Tag::Spring) return BounceOffSpring(hit.Object());
        return towards.y != 0 ? BounceVertically(hit.Object(), towards) : BounceOffWall();
    }
}

void PowerupController::BounceOffSpring(SceneObject& spring) {
    constexpr float leastLean = 0.001f;
    rigid->SetVelocity({0, spring.Up().y * speedY * springFactor});
    // Turns the star only if the spring leans against its way; the small margin keeps rounding in
    // an upright spring from counting as a lean.
    if (spring.Up().x * dir.x < -leastLean) dir = -dir;
    TweenAvatar(wide, narrow, squashTime);
    if (auto* tile = spring.Get<SpringTile>()) tile->Bounce();
}

void PowerupController::BounceVertically(SceneObject& surface, Vec2 towards) {
    const bool isBubble = surface.tag == Tag::CoinTile;
    // Away from the surface: with speedY 10, a floor sends it up at 10 and a bubble at 25.
    rigid->SetVelocity(-towards * speedY * (isBubble ? bubbleFactor : 1));
    TweenAvatar(wide, narrow, squashTime);
    if (auto* bubble = surface.Get<CoinTile>(); bubble && isBubble) bubble->Bump(false, EDestructReason::None);
}

void PowerupController::BounceOffWall() {
    dir = -dir;
    TweenAvatar(narrow, wide, squashTime);
}

void PowerupController::Advance() {
    const PlayerController& hero = TheHero();
    const bool isLaunching = currSpeed > speed;
    // The burst test comes first, so rights is read only for a burst hero. A star behind the hero
    // gives a negative distance and waits too.
    const bool waits =
        isLaunching && hero.IsBurst() && Object().Position().x - hero.rights.front()->Position().x < catchDistance;
    Object().Translate(dir * (currSpeed * hero.SpeedModifier() * (waits ? waitingPace : 1) * Time::Delta()));
    // Braking goes on while the star waits. From 42 down to a cruising 10.5, at 20 per second,
    // takes about 1.6 seconds.
    if (isLaunching) currSpeed = std::max(speed, currSpeed - deceleration * Time::Delta());
}

void PowerupController::TweenAvatar(float x, float y, float time) {
    // Ends the previous squash first, or two tweens would drive the same scale.
    avatarTween.Kill();
    rd->Object().SetLocalScale({x, y});
    avatarTween = Scale(rd, 1, time).Ease(Ease::InOutElastic).Unscaled();
}
