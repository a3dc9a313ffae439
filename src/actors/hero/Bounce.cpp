/*
 * Decides what a landing does and carries out the hero's bounces. Land sorts the contact into
 * spring, bubble, robot or plain ground. A bounce first ends any float or dash through
 * BeforeBounce, then launches at once or after a short pause; both ways meet in Launch, which sets
 * velocity and gravity together. CheckBounceTimer ends that gravity later, and releases a dash
 * that was queued during the bounce window.
 */
#include "actors/hero/Bounce.h"

#include "actors/hazards/BulletController.h"
#include "actors/hazards/EnemyController.h"
#include "actors/hero/PlayerController.h"
#include "actors/hero/Timer.h"
#include "core/base/Tag.h"
#include "core/events/MsgType.h"
#include "engine/base/Strings.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "run/effects/Effects.h"
#include "run/flow/SlowMotion.h"
#include "run/tiles/CoinTile.h"
#include "run/tiles/SpringTile.h"
#include "sound/SoundManager.h"

namespace {

constexpr float bounceTime = 0.6f;
constexpr float launchDelay = 0.05f;
/// The first half of a bounce plays this much faster, which makes it snap.
constexpr float bouncePace = 1.2f;

constexpr float bubbleEdgeMargin = 0.1f;
constexpr float robotHeadDepth = 1;
constexpr float stompBounceShare = 0.9f;
/// A small robot draws the hero that stomps it towards its middle, by this much at most.
constexpr float smallRobotPull = 0.3f;
constexpr float reverseMissileKick = 25;
constexpr Vec2 missileDownKick{0, -9};

constexpr float correctedHeight = 2;
constexpr float correctedGap = 0.5f;
constexpr float correctedPickupScale = 1.8f;

}  // namespace

bool HeroBounce::Step(float seconds) {
    return CountDown(bounceGravityTimer, seconds);
}

void PlayerController::Land(Collider& ground, Vec2 point) {
    SceneObject& object = ground.Object();
    const bool plunges = IsPowerup() || IsBurst();
    // Only the left edge is tested: for a bubble that begins at x = 5, the hero counts as over it
    // from 4.9 onwards.
    const bool isOverBubble = object.tag == Tag::CoinTile && Position().x >= ground.Bounds().min.x - bubbleEdgeMargin;
    // With the robot's top at 3, feet at 2.2 count as a landing on its head and feet at 1.8 do
    // not.
    const bool isOverRobot = object.tag == Tag::Respawn && Bounds().min.y >= ground.Bounds().max.y - robotHeadDepth;

    // A burst alone does not stop a spring from working, whereas it does rule out bouncing on
    // bubbles and robots. Whatever no branch accepts ends as a plain landing.
    if (object.tag == Tag::Spring && !IsPowerup())
        BounceOffSpring(object);
    else if (isOverBubble && !plunges && !IsBumping() && (!IsBacklashing() || IsHurting()))
        LandOnBubble(object, point);
    else if (isOverRobot && !plunges && !IsBacklashing())
        LandOnRobot(ground, point);
    else
        LandPlainly();
}

void PlayerController::LandPlainly() {
    RaiseDust({0, 0});
    SoundManager::Instance().Play(config->groundedSound);
    bounce.Land();
}

void PlayerController::RaiseDust(Vec2 offset) {
    SpawnEffect(touchTheGroundFX, bottoms[1]->Position() + offset);
}

void PlayerController::LandOnBubble(SceneObject& object, Vec2 point) {
    CoinTile* bubble = object.Get<CoinTile>();
    if (isGiant || !bubble) return void(HitCoinTile(object));
    BeforeBounce();
    bubble->Bump(false, EDestructReason::None);
    BounceAtOnce();
    if (!canStompBubble) return;
    if (bubble->HasRewards()) MyDebug::SlowDown(0.1f, 0.2f);
    bubble->DoBumpAll(EDestructReason::Stomp);
    SpawnEffect("BumpFX", point);
}

void PlayerController::LandOnRobot(const Collider& body, Vec2 point) {
    EnemyController* robot = body.Object().Get<EnemyController>();
    // These robots give neither a bounce nor a plain landing: the contact is dropped.
    if (!robot || robot->IsBumped() || robot->shieldUp) return;
    BeforeBounce();
    LaunchShortly(up * (config->bounceSpeed * stompBounceShare),
                  [this] { SoundManager::Instance().Play(config->groundedSound); });

    // Lifts feet that have sunk into the robot, and does not push them down: with its top at 3,
    // feet at 2.6 rise by 0.4 and feet at 3.1 stay.
    Object().Translate({0, std::max(body.Bounds().max.y - bottoms.front()->Position().y, 0.0f)});
    if (Contains(body.Object().name, "RobotS"))
        MoveBy(std::clamp(body.Object().Position().x - Position().x, -smallRobotPull, smallRobotPull));
    // A robot that already counts as stomped is still bumped below, but without another squash or
    // message.
    if (!robot->IsStomped()) {
        SquashFlat();
        MsgType::LandOnRobot.Broadcast();
    }
    robot->Bump(down * config->bounceSpeed, EDestructReason::Stomp);
    SpawnEffect("BumpFX", point);
}

void PlayerController::StompMissile(BulletController& bullet, Vec2 hitPos) {
    MsgType::CrashMissile.Broadcast(bullet.IsCurveBullet(), EDestructReason::Stomp);
    SpawnEffect("BumpFX", hitPos);
    // A reverse missile gets a fixed push to the right, scaled by the wind. Another keeps half its
    // velocity, so one flying at (-20, 0) is bumped with (-10, -9) once the downward kick is
    // added.
    const Vec2 kick = bullet.IsReverse() ? right * (reverseMissileKick * WindModifier())
                                         : bullet.Object().Need<Body>().Velocity() / 2.0f;
    bullet.Bump(kick + missileDownKick, 0.1f);
    BeforeBounce();
    BounceAtOnce();
}

void PlayerController::BounceOffSpring(SceneObject& object) {
    SpringTile* spring = object.Get<SpringTile>();
    if (!spring) return;
    spring->Bounce();
    Bounce(object.Up(), SpringTile::strength, *spring);
}

void PlayerController::Bounce(Vec2 dir, float multi, SpringTile& spring) {
    BeforeBounce();
    // A direction that comes from an angle is never quite exact.
    const bool isUpward = glm::distance(dir, up) < 1e-4f;
    if (isUpward) RaiseDust({1, 1});
    if (spring.needCorrector) CorrectTo(spring.Object().Position(), isUpward);
    if (spring.needLock) zones.SetLocked(true);
    // The callback runs after the launch, so the bounce's timer is read then and not at the moment
    // of touch.
    LaunchShortly(dir * (config->bounceSpeed * multi), [this] {
        MsgType::LandOnBubble.Broadcast();
        MyDebug::SlowDown(bouncePace, bounce.Timer() / 2);
    });
    SquashFlat();
}

void PlayerController::CorrectTo(Vec2 spring, bool isUpward) {
    // Each kind of spring fixes one axis. From a spring at (10, 4), an upward bounce starts with
    // the feet at y = 6, and any other with the hero at x = 9.5.
    if (isUpward)
        Object().Translate({0, spring.y + correctedHeight - bottoms.front()->Position().y});
    else
        MoveBy(spring.x - correctedGap - Position().x);
    StretchPickup(correctedPickupScale);
}

void PlayerController::BeforeBounce() {
    if (IsFloating()) FloatStop();
    if (IsDashing()) DashTimerStop();
    // Otherwise a dash queued before this bounce would go off when the new window closes.
    dash.DropQueued();
}

void PlayerController::BounceAtOnce() {
    bounce.Begin(bounceTime);
    Launch(up * config->bounceSpeed);
    SoundManager::Instance().Play(config->groundedSound);
    MsgType::LandOnBubble.Broadcast();
    // The quicker pace covers half of the 0.6 s bounce, which is 0.3 s.
    MyDebug::SlowDown(bouncePace, bounceTime / 2);
    SquashFlat();
}

void PlayerController::LaunchShortly(Vec2 velocity, std::function<void()> then) {
    // The pause is added to the timer, so the full 0.6 s is left for the bounce itself.
    bounce.Begin(bounceTime + launchDelay);
    // Sheds the landing speed, which would otherwise carry the hero on into the surface during the
    // pause.
    rigid->SetVelocity({0, 0});
    // Several probes and the spring itself may report one touch, which is one launch.
    bounce.CancelLaunch();
    // Velocity and callback are captured by value, because they are used after this call has
    // returned.
    bounce.WaitFor(After(launchDelay, [this, velocity, then] {
        Launch(velocity);
        then();
    }));
}

void PlayerController::Launch(Vec2 velocity) {
    // Comes first so that BaseGravityScale below can take the bounce's gravity into account.
    bounce.Launch(config->bounceGravityScale);
    rigid->SetVelocity(velocity);
    // Left to the next frame pass, the heavier gravity would come a frame late, and low frame rates bounce higher.
    rigid->SetGravityScale(BaseGravityScale());
}

void PlayerController::CheckBounceTimer() {
    // Sampled before the step and again after it, so a queued dash starts on the very pass in
    // which the window closes.
    const bool wasInWindow = IsInBounceWindow();
    const bool isOver = bounce.Step(Time::Delta());
    if (wasInWindow && !IsInBounceWindow() && dash.IsQueued()) Dash();
    if (isOver) bounce.EndGravity();
}
