/*
 * Ties a tile's life in the level to its pool. Spawning records its place, enters it in the
 * level's registry and announces it; despawning takes it out again. In between, a periodic check
 * against the camera, or a level-wide event, may send it back.
 */
#include "run/tiles/TileController.h"

#include "core/base/Tag.h"
#include "core/events/MsgType.h"
#include "engine/content/Type.h"
#include "engine/pool/Pool.h"
#include "engine/render/Renderer.h"
#include "run/camera/SimpleCameraController.h"
#include "run/flow/GameManager.h"
#include "run/level/LevelManager.h"

namespace {
constexpr int framesBetweenChecks = 10;
}

AUTHORABLE(TileController);

void TileController::Describe(Type<TileController>& type) {
    type.Field("length", &TileController::length)
        .Field("despawnDistance", &TileController::despawnDistance)
        .Field("invisibleList", &TileController::invisibleList)
        .Operation("Despawn", &TileController::Despawn);
}

void TileController::OnSpawned() {
    LevelManager& level = LevelManager::Instance();
    isSpawned = true;
    // Set before the broadcast, because listeners such as GroupController read TilePos at once.
    tilePos = level.currTilePos;
    for (const Ref<Renderer>& renderer : invisibleList) renderer->SetEnabled(false);
    level.tileList.Add(*this);
    MsgType::TileSpawned.Broadcast(*this);
}

void TileController::OnDespawned() {
    isSpawned = false;
    LevelManager::Instance().tileList.Remove(*this);
}

void TileController::Despawn() {
    if (isSpawned) ::Despawn(Object());
}

void TileController::OnFrame() {
    // Ten frames are skipped and the eleventh does the check, which spares most frames the camera
    // test.
    if (!isSpawned || updateCounter++ < framesBetweenChecks) return;
    updateCounter = 0;
    if (!GameManager::Instance().Player) return;
    // With the default length and distance, a tile at 20 goes once 20 + 0.5 + 5 = 25.5 is off the
    // left of the screen.
    if (SimpleCameraController::Instance().IsOffScreenLeft(Object().Position().x + length + despawnDistance)) Despawn();
}

void TileController::OnTileEvent(ETileEvent eventType) {
    const SceneObject& self = Object();
    if (!self.IsActive()) return;
    if (eventType == ETileEvent::PowerupEnd || eventType == ETileEvent::SkillWave) {
        // Pickups and coins survive these events even in view; other tiles in view are cleared
        // away.
        const bool isTreasure = self.tag == Tag::Pickup || self.tag == Tag::CoinTile;
        if (!isTreasure && !IsTileInView(self)) Despawn();
    } else if (eventType == ETileEvent::Checkpoint) {
        if (LevelManager::NeedDespawnOnCheckpoint(self.Position().x, LevelManager::Instance().checkpoint.pos))
            Despawn();
    }
}

bool IsTileInView(const SceneObject& tile) {
    // Testing one unit further left admits tiles just beyond the right edge, and drops those
    // within the last unit at the left.
    return !SimpleCameraController::Instance().IsOffScreen(tile.Position() - Vec2(1, 0));
}
