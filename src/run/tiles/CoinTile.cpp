/*
 * Runs a bubble's stock from the first bump to the burst. Bump and BumpAll wobble it and lead to
 * DoBump, which raises bumpCounter, pays through BumpReward for each step within totalCount and
 * destroys the tile on the step after. The rewards are coins if scores has any, otherwise prizes.
 * Each spawn starts the counter and the picture inside anew.
 */
#include "run/tiles/CoinTile.h"

#include "core/events/MsgType.h"
#include "engine/base/Strings.h"
#include "engine/content/Type.h"
#include "engine/render/SpriteRenderer.h"
#include "run/effects/Effects.h"
#include "run/flow/GameManager.h"
#include "run/flow/RunHero.h"
#include "run/flow/RunHooks.h"
#include "run/tiles/DestructibleTile.h"
#include "run/tiles/HeroPrize.h"
#include "sound/SoundManager.h"
#include "ui/motion/Shakes.h"

namespace {

constexpr Vec3 wobbleShift{0.5f, 0, 0};
constexpr Vec3 wobbleSwell{1.1f, 1.1f, 1.1f};
constexpr float wobbleTime = 0.1f;
constexpr float delayPerReward = 0.15f;
constexpr float pitchPerReward = 0.1f;
constexpr float chainPitch = 0;
constexpr float armedDashCooldown = 1.5f;
constexpr Vec2 prizeOffset{1.5f, 0};

/// Coins that are knocked out in passing sound deeper than those that the hero dashes for.
std::string CoinSound(EDestructReason reason) {
    using enum EDestructReason;
    // The range takes in every reason that the enum places from Bullet to BumpedEnemy, so its
    // order matters here.
    const bool isInPassing = reason == Powerup || reason == Stomp || (reason >= Bullet && reason <= BumpedEnemy);
    return isInPassing ? "pickupbiglow" : "pickup";
}

void Arm(RunHero& hero, Behaviour& weapon) {
    weapon.SetEnabled(true);
    hero.SetDashCDModifier(armedDashCooldown);
    hero.PowerupTween(false);
}

}  // namespace

AUTHORABLE(CoinTile);

void CoinTile::Describe(Type<CoinTile>& type) {
    type.Field("scores", &CoinTile::scores)
        .Field("spawns", &CoinTile::spawns)
        .Required("destructible", &CoinTile::destructible)
        .Required("rd", &CoinTile::rd)
        .Field("contents", &CoinTile::contents)
        .Required("bumpTemplate", &CoinTile::bumpTemplate);
}

void CoinTile::OnCreate() {
    totalCount = static_cast<int>(scores.empty() ? spawns.size() : scores.size());
}

void CoinTile::OnSpawned() {
    bumpCounter = 0;
    rd->Object().SetLocalScale(1);
    ShowContents(0, true);
}

void CoinTile::OnDespawned() {
    // All are hidden, since the next spawn shows only the first.
    for (const Ref<SceneObject>& picture : contents) picture->SetActive(false);
}

void CoinTile::ShowContents(int index, bool shown) {
    // There may be fewer pictures than rewards; an index past the end changes nothing.
    if (index < std::ssize(contents)) contents[index]->SetActive(shown);
}

void CoinTile::Wobble() {
    MyDebug::ShakePosition(Object(), wobbleShift, wobbleTime, Object().Position());
    MyDebug::ShakeScale(rd->Object(), wobbleSwell, wobbleTime, {1, 1});
    SoundManager::Instance().Play("bubblebump");
}

void CoinTile::Bump(bool dash, EDestructReason reason) {
    Wobble();
    if (dash) DoBump(1, reason);
}

void CoinTile::BumpAll(EDestructReason reason) {
    Wobble();
    DoBumpAll(reason);
}

int CoinTile::DoBumpAll(EDestructReason reason) {
    if (IsBumpOver()) return -1;
    if (!scores.empty()) SoundManager::Instance().Play("bulletbump");
    // With five rewards and a bumpCounter of 2, left is 3: three bumps pay and the fourth bursts
    // the bubble. With none left, the one bump only bursts it.
    const int left = totalCount - bumpCounter;
    MsgType::BubbleBumpAll.Broadcast(left + 1);
    DoBump(left + 1, reason);
    return left;
}

void CoinTile::DoBump(int count, EDestructReason reason) {
    if (bumpCounter < totalCount) SpawnEffect(bumpTemplate, Object().Position());
    for (int i = 0; i < count; ++i) {
        ++bumpCounter;
        if (IsBumpOver()) {
            // Destruct broadcasts the reason, so it has to be set first.
            destructible->reason = reason;
            destructible->Destruct();
            SoundManager::Instance().Play("bubblecrash");
        } else {
            // The rewards of one big bump follow each other at a rising pitch: the third waits 0.3
            // seconds and gets 1.2. A single bump passes chainPitch instead.
            BumpReward(delayPerReward * i, count > 1 ? 1 + pitchPerReward * i : chainPitch, reason);
            ShowContents(bumpCounter - 1, false);
            ShowContents(bumpCounter, true);
        }
    }
}

void CoinTile::BumpReward(float delay, float pitch, EDestructReason reason) {
    if (scores.empty()) return GivePrize(reason);
    // bumpCounter has already been raised for this reward, so the first one is at index 0.
    const int value = scores[bumpCounter - 1];
    TheRunHero().AddCoin(value, Object(), true);
    TheRunHooks().FloatScore(value, Object().Position(), CoinSound(reason), pitch, delay);
}

void CoinTile::GivePrize(EDestructReason reason) {
    RunHero& hero = TheRunHero();
    const std::string& name = Object().name;
    // The tile's name decides the prize. The three named here are given on the spot, without
    // spawning an entry of spawns, which then serves only for the count.
    if (Contains(name, "Fireball")) {
        Arm(hero, hero.WeaponOf(RunHero::Weapon::Fireball));
        Celebrate("CarrotUp");
    } else if (Contains(name, "Bomb")) {
        Arm(hero, hero.WeaponOf(RunHero::Weapon::Bomb));
        Celebrate("BombUp");
    } else if (Contains(name, "Giant")) {
        hero.Giantize(true);
        hero.SetDashCDModifier(armedDashCooldown);
        Celebrate("GiantUp");
    } else {
        auto* star = SpawnEffect(spawns[bumpCounter - 1], Object().Position() + prizeOffset).Get<HeroPrize>();
        SoundManager::Instance().Play("powerupbump");
        // On a stomp the prize is made to hit the hero at once instead of waiting for contact.
        if (star && reason == EDestructReason::Stomp) star->HitPlayer(hero);
    }
}

void CoinTile::Celebrate(std::string_view prize) {
    SoundManager::Instance().Play("powerupget");
    SpawnEffect("PickPowerup", TheRunHero().Position());
    SpawnEffect(prize, Object().Position());
}
