#include "actors/hero/PlayerController.h"

#include "actors/hero/Timer.h"
#include "core/events/MsgType.h"
#include "core/state/RuntimeData.h"
#include "core/tables/Res.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/SpriteTrail.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Strings.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Layers.h"
#include "run/flow/GameManager.h"
#include "run/tiles/CoinTile.h"
#include "run/tiles/RayCast.h"

AUTHORABLE(PlayerController);

namespace {

/// Whether the hero may not be moved into this.
bool IsObstacle(const SceneObject& object) {
    return object.tag == "Platform" || object.tag == "Pit" || object.tag == "Ground";
}

}  // namespace

PlayerController::PlayerController() = default;
PlayerController::~PlayerController() = default;

void PlayerController::Describe(Type<PlayerController>& type) {
    using P = PlayerController;
    type.Required("config", &P::config).Required("powerupConfig", &P::powerupConfig);
    type.Required("bottoms", &P::bottoms).Required("tops", &P::tops);
    type.Required("lefts", &P::lefts).Required("rights", &P::rights);
    type.Required("rd", &P::rd).Required("rigid", &P::rigid).Required("avatarRoot", &P::avatarRoot);
    type.Required("animator", &P::animator).Required("dashShieldAnim", &P::dashShieldAnim).Field("burst", &P::burst);
    type.Required("touchTheGroundFX", &P::touchTheGroundFX).Field("jetpackPS", &P::jetpackPS);
    type.Required("trailPresets", &P::trailPresets).Required("trailPresetsBurst", &P::trailPresetsBurst);
    type.Field("powerupAnimCurve", &P::powerupAnimCurve).Field("dashTrail", &P::dashTrailObject);

    type.Operation("Freeze", &P::Freeze).Operation("Unfreeze", &P::Unfreeze).Operation("RespawnAt", &P::RespawnAt);
    type.Operation("OnUpdateSpeedModifier", &P::OnUpdateSpeedModifier);
    type.Operation("Bump", &P::Bump).Operation("BumpEnd", &P::BumpEnd);
    type.Operation("PowerupFadeOut", &P::PowerupFadeOut).Operation("PlayAvatar", &P::PlayAvatar);
}

void PlayerController::OnCreate() {
    Physics::SetGravity({0, -config->defaultGravity});
    GameManager::Instance().bgm->SetPitch(1);
    currhp = config->maxhp;
    hurts.SetDamageMod(config->damageMod);

    groundLayers = Layers::Mask({"Platforms", "NoThrough", "Enemy", "Bullet"});
    ceilingLayers = Layers::Mask({"Platforms"});
    sweepLayers = config->dashRaycastLayer | Layers::Mask({"Enemy", "Powerup", "Default"});
    bubbleLayers = Layers::Mask({"NoThrough"});

    FindParts();
    InitAvatar();
    const std::string& configname =
        Res::Instance().resCharacterData->Get(RuntimeData::Instance().currCharacterID)->configname;
    spriteDefault = Res::Instance().GetSprite(configname + "stand");
    spriteDash = Res::Instance().GetSprite(configname + "dash");
}

void PlayerController::FindParts() {
    for (SpriteTrail* trail : rd->Object().GetAllInChildren<SpriteTrail>()) {
        if (trail->trailName == "Powerup") powerupTrail = trail;
        if (trail->trailName == "Dash") dashTrail = trail;
    }
    playerCol = Object().Need<CapsuleCollider>();
    for (CircleCollider* circle : Object().GetAllInChildren<CircleCollider>())
        if (!pickupCol && circle->IsTrigger()) pickupCol = circle;
    pickupColRadius = pickupCol->Radius();
}

void PlayerController::OnStart() {
    Listen(MsgType::PickupReset, &PlayerController::OnPickupReset);
    Listen(MsgType::WindStart, &PlayerController::OnWindStart);
    Listen(MsgType::WindStop, &PlayerController::OnWindStop);
    Listen(MsgType::FlyEnable, &PlayerController::OnFlyEnable);
    Listen(MsgType::FlyDisable, &PlayerController::OnFlyDisable);
}

void PlayerController::OnFrame() {
    CheckGround();
    CheckCeiling();
    EveryFrame();
    playTime += Time::Delta();
}

void PlayerController::EveryFrame() {
    dash.SettleUpward();
    // A dash that waited for the cool-down starts first, or it would fall short by a whole frame of its speed.
    CheckDashCD();
    const float speed = ModifiedSpeed();
    UpdateVerticalSpeed();
    StepForward(speed);
    CheckBump();

    hurts.StepInvincible(Time::Delta());
    dash.StepStopWindow(Time::Delta());
    coins.Step(Time::Delta());
    CheckPowerupTimer();
    CheckBounceTimer();
    dash.StepBoost(Time::Delta());
    if (zones.IsPastEnd(Position().x)) LeaveZones();

    UpdateAnimator(speed);
    UpdateJetpackFlame();
}

bool PlayerController::CountDown(float& timer) {
    return ::CountDown(timer, Time::Delta());
}

Rect PlayerController::Bounds() const {
    return playerCol->Bounds();
}

RayHit PlayerController::Cast(Vec2 origin, Vec2 direction, float length, LayerMask layers) const {
    return MyDebug::RayCast(origin, direction, length, layers, &Object());
}

bool PlayerController::IsFree(Vec2 origin, Vec2 direction, float length, std::string_view except) const {
    const RayHit hit = Cast(origin, direction, length, config->dashRaycastLayer);
    return !hit || !IsObstacle(hit.Object()) || (!except.empty() && Contains(hit.Object().name, except));
}

void PlayerController::StretchProbes(float scale) {
    rights.front()->Parent()->SetLocalScale({1, scale});
}

void PlayerController::StretchPickup(float scale) {
    pickupCol->SetRadius(pickupColRadius * scale);
}
