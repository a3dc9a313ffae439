/*
 * Breaks a tile on the hero's touch, after a delay or on a level event, and makes it whole for its
 * next use. Every way leads to Destruct, which acts once until OnEnable clears the state. It hides
 * the tile and disables its colliders but does not despawn it, and tells others by broadcast. The
 * reason goes out with that, so a caller sets it beforehand.
 */
#include "run/tiles/DestructibleTile.h"

#include "core/base/Tag.h"
#include "core/events/MsgType.h"
#include "engine/base/Log.h"
#include "engine/content/Type.h"
#include "engine/physics/Collision.h"
#include "engine/render/Renderer.h"
#include "run/effects/Effects.h"
#include "run/flow/GameManager.h"
#include "run/flow/RunHero.h"
#include "run/level/LevelManager.h"
#include "run/tiles/Blasts.h"
#include "run/tiles/CoinTile.h"
#include "run/tiles/HeroContact.h"
#include "run/tiles/TileController.h"

namespace {
constexpr std::string_view midasCoin = "Pickup1";
constexpr Vec2 bubbleCoinOffsets[] = {{-0.5f, 0.5f}, {0.5f, 0.5f}, {-0.5f, -0.5f}, {0.5f, -0.5f}};
}  // namespace

AUTHORABLE(DestructibleTile);

void DestructibleTile::Describe(Type<DestructibleTile>& type) {
    type.Field("tile", &DestructibleTile::tile)
        .Field("cols", &DestructibleTile::cols)
        .Field("rds", &DestructibleTile::rds)
        .Field("isActiveDestruct", &DestructibleTile::isActiveDestruct)
        .Field("fragmentsTemplate", &DestructibleTile::fragmentsTemplate)
        .Field("midasSpawnOffset", &DestructibleTile::midasSpawnOffset)
        .Field("isExplodable", &DestructibleTile::isExplodable);
}

void DestructibleTile::OnEnable() {
    isDestructed = false;
    reason = EDestructReason::None;
    LevelManager::Instance().destructibleList.Add(*this);
}

void DestructibleTile::OnDespawned() {
    BecomeVisible();
    LevelManager::Instance().destructibleList.Remove(*this);
}

SceneObject* DestructibleTile::Destruct(const Template& fragments) {
    if (isDestructed) return nullptr;
    // Set before the broadcasts, so that a listener that calls Destruct again gets null and
    // changes nothing.
    isDestructed = true;
    SetTouchable(false);
    SetShown(false);
    if (Object().tag == Tag::Platform && reason != EDestructReason::Drop) MyDebug::TryRandCoin(Object());
    MsgType::DestructTile.Broadcast(Object(), reason);
    MsgType::Crash.Broadcast(tile.Get(), reason);
    // Null can thus mean that the tile was already destroyed or that no fragments were asked for.
    return fragments ? &SpawnEffect(fragments, Object().Position()) : nullptr;
}

void DestructibleTile::DestructEx(float delay) {
    // A disabled first collider marks a tile whose end is under way, so a second call within the
    // delay does nothing. A tile without colliders has no such mark; there Destruct itself drops
    // the repeat.
    const bool isDoomed = !cols.empty() && !cols.front()->IsEnabled();
    if (isDoomed) return;
    if (isDestructed) return Log::Error("repeated destruct");
    // Out of touch at once, but still visible until the delay is over.
    SetTouchable(false);
    After(delay, [this] { Destruct(); });
}

void DestructibleTile::BecomeVisible() {
    SetTouchable(true);
    SetShown(true);
}

void DestructibleTile::SetTouchable(bool value) {
    for (const Ref<Collider>& collider : cols) collider->SetEnabled(value);
}

void DestructibleTile::SetShown(bool value) {
    for (const Ref<Renderer>& renderer : rds) renderer->SetEnabled(value);
}

void DestructibleTile::OnCollisionEnter(const Collision& collision) {
    OnTriggerEnter(collision.collider);
}

void DestructibleTile::OnTriggerEnter(Collider& other) {
    // A hero that is coming back to life stands here before it is in play again.
    if (isActiveDestruct && IsHeroBody(other) && TheRunHero().IsEnabled()) Destruct();
}

void DestructibleTile::OnTileEvent(ETileEvent eventType) {
    const bool isMidas = eventType == ETileEvent::MidasTouch;
    const bool isWave = eventType == ETileEvent::PowerupEnd || eventType == ETileEvent::SkillWave;
    if (!(isMidas || isWave) || !Object().IsActive() || isDestructed || !IsTileInView(Object())) return;
    // Bubbles never reach the plain Destruct below: the Midas touch pays them out, and the waves
    // leave them alone.
    if (Object().tag == Tag::CoinTile) {
        if (isMidas) TurnBubbleToCoins();
        return;
    }
    reason = isMidas ? EDestructReason::Powerup : EDestructReason::BoomWave;
    Destruct();
    if (isMidas && Object().tag != Tag::Pit)
        LevelManager::Instance().SpawnTile(midasCoin, Object().Position() + midasSpawnOffset);
}

void DestructibleTile::TurnBubbleToCoins() {
    // The rest of the stock is paid and the bubble bursts; the four coins at the corners of a unit
    // square come on top.
    if (CoinTile* bubble = Object().Get<CoinTile>()) bubble->DoBumpAll(EDestructReason::Powerup);
    for (const Vec2 offset : bubbleCoinOffsets)
        LevelManager::Instance().SpawnTile(midasCoin, Object().Position() + offset);
}
