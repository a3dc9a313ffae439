/*
 * Turns the start of a dash into a shot a moment later. The base class listens while it is enabled
 * and handles the delay; the two skills decide what to spawn and where.
 */
#include "actors/skills/Launchers.h"

#include "actors/hero/PlayerController.h"
#include "core/events/MsgType.h"
#include "engine/pool/Pool.h"
#include "run/flow/GameManager.h"
#include "sound/SoundManager.h"

namespace {
constexpr float fireballDelay = 0.1f, fireballInterval = 0.8f;
constexpr float bombDelay = 0.15f, bombInterval = 1;
constexpr float muzzleDistance = 2;
constexpr float powerupFireballScale = 1.5f;
}  // namespace

AUTHORABLE(SkillFireball);
AUTHORABLE(SkillBomb2);

void DashLauncher::Describe(Type<DashLauncher>& type) {
    type.Field("timer", &DashLauncher::timer).Field("interval", &DashLauncher::interval);
}

void DashLauncher::OnEnable() {
    player = CurrentHero();
    Listen(MsgType::DashStart, [this] {
        After(delay, [this] {
            // Checked after the delay, as the hero may have died in between.
            if (player && player->IsEnabled()) Launch(*player);
        });
    });
}

void DashLauncher::OnDisable() {
    Unlisten(MsgType::DashStart);
}

SkillFireball::SkillFireball() : DashLauncher(fireballDelay, fireballInterval) {}

void SkillFireball::Launch(PlayerController& hero) {
    // A boost tilts the aim forward: a modifier of 1 gives 45 degrees, 2 gives about 27.
    const Vec2 aim = hero.IsRising() ? Normalized({hero.BoostModifier(), 1}) : Vec2(1, 0);
    const Template fireball = Template::Named(hero.IsRising() ? "FireballUp" : "Fireball");
    SceneObject& shot =
        Pool::Named("Misc").Spawn(fireball, Placement{hero.Position() + aim * muzzleDistance, AngleOf(aim)});
    // Set in both cases, because a pooled shot may still carry the larger scale.
    shot.SetLocalScale(hero.IsPowerup() ? powerupFireballScale : 1);
    SoundManager::Instance().Play("fireball");
}

void SkillBomb2::Describe(Type<SkillBomb2>& type) {
    type.Base<DashLauncher>().Required("bomb", &SkillBomb2::bomb).Field("spawnOffset", &SkillBomb2::spawnOffset);
}

SkillBomb2::SkillBomb2() : DashLauncher(bombDelay, bombInterval) {}

void SkillBomb2::Launch(PlayerController& hero) {
    // Judged at the throw, so a dash that ended within the 0.15 second delay yields no bomb
    // outside a power-up.
    if (!hero.IsDashing() && !hero.IsPowerup()) return;
    Pool::Named("Misc").Spawn(bomb, hero.Position() + spawnOffset);
    SoundManager::Instance().Play("throwbomb");
}
