/*
 * Deals a blast to what lies within a circle, and shows the wave at a skill's end. `Explode` hands
 * the object of each overlapped collider to `Blast`, which picks one reaction by tag; an object
 * with none of those tags is tried as a breakable tile. The helpers do nothing when the object
 * lacks the component that its tag suggests.
 */
#include "actors/hero/HeroBlasts.h"

#include "actors/hazards/BulletController.h"
#include "actors/hazards/EnemyController.h"
#include "actors/hazards/ExplosiveController.h"
#include "actors/hazards/LaserController.h"
#include "core/base/Tag.h"
#include "core/events/MsgType.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "run/camera/SimpleCameraController.h"
#include "run/effects/Effects.h"
#include "run/flow/GameManager.h"
#include "run/flow/RunHero.h"
#include "run/tiles/CoinTile.h"
#include "run/tiles/DestructibleTile.h"
#include "sound/SoundManager.h"

namespace {

constexpr float pitchPerCombo = 0.1f;
constexpr float longestCrumble = 0.1f;
constexpr float hitStopScale = 0.1f;
constexpr float hitStopTime = 0.2f;
constexpr float drumPush = 1.5f;
constexpr float fastDrumSpeed = 30;

void BlastBubble(CoinTile* bubble, EDestructReason reason) {
    if (!bubble) return;
    if (bubble->HasRewards()) GameManager::Instance().SlowDown(hitStopScale, hitStopTime);
    bubble->DoBumpAll(reason);
}

void BlastLaser(LaserController* laser, EDestructReason reason) {
    if (!laser) return;
    // Listeners are told before the laser hides.
    MsgType::CrashLaser.Broadcast(reason);
    laser->Hide();
}

void BlastDrum(ExplosiveController* drum) {
    // A drum that moves right at 20 is pushed to 30, and at that speed a further blast leaves it
    // alone. Only the horizontal speed is tested, but both components are scaled.
    if (drum && drum->rb->Velocity().x < fastDrumSpeed) drum->rb->SetVelocity(drum->rb->Velocity() * drumPush);
}

void BlastMissile(BulletController* missile, EDestructReason reason) {
    if (!missile) return;
    MsgType::CrashMissile.Broadcast(missile->IsCurveBullet(), reason);
    missile->Bump(missile->GetBumpSpeed(), hitStopScale);
}

void Blast(SceneObject& target, Vec2 centre, EDestructReason reason) {
    // Drawn before the tag is looked at, so each target takes one random number whatever its kind.
    // Only breakable tiles use it, which makes them crumble up to a tenth of a second apart.
    const float delay = Chance().Range(0.0f, longestCrumble);
    if (target.tag == Tag::CoinTile) {
        BlastBubble(target.Get<CoinTile>(), reason);
    } else if (target.tag == Tag::Laser) {
        BlastLaser(target.Get<LaserController>(), reason);
    } else if (target.tag == Tag::Explosive) {
        BlastDrum(target.Get<ExplosiveController>());
    } else if (target.tag == Tag::Respawn) {
        if (auto* robot = target.Get<EnemyController>()) robot->BumpExplode(centre, reason);
    } else if (target.tag == Tag::Bullet) {
        BlastMissile(target.Get<BulletController>(), reason);
    } else if (auto* breakable = target.Get<DestructibleTile>()) {
        // The reason is stored first, so that the tile has it by the time it breaks.
        breakable->reason = reason;
        breakable->DestructEx(delay);
    }
}

}  // namespace

void MyDebug::Explode(Vec2 pos, float radius, LayerMask layer, EDestructReason reason, int burstcombo, bool playSound) {
    if (playSound) {
        // Both sounds share one pitch: a `burstcombo` of 3 plays them at 1.3.
        for (const char* sound : {"superdash", "burst"})
            SoundManager::Instance().Play(sound, 1 + pitchPerCombo * burstcombo, false);
    }
    for (const Collider* collider : Physics::OverlapCircle(pos, radius, layer)) Blast(collider->Object(), pos, reason);
}

void MyDebug::BoomWave() {
    constexpr float shockwaveTime = 0.3f;
    RunHero& hero = TheRunHero();
    Pool::Named("Misc").Spawn(Template::Named("BoomWave"), Placement{hero.Position(), 0.0f, &hero.Object()});
    SimpleCameraController::Instance().Shockwave(hero.Position(), 1, shockwaveTime);
}
