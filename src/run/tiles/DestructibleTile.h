#pragma once

#include "core/enums/EDestructReason.h"
#include "engine/content/Template.h"
#include "engine/scene/Behaviour.h"
#include "run/level/ETileEvent.h"

class Renderer;
class TileController;

/// The breakable part of a tile or hazard. Whoever breaks it sets `reason` first. It stays in the level, unseen and
/// untouchable, until its pool takes it back.
class DestructibleTile : public Behaviour {
public:
    static void Describe(Type<DestructibleTile>& type);

    /// Breaks it and gives the fragments; null when it was broken already, or leaves none.
    SceneObject* Destruct(const Template& fragments);
    SceneObject* Destruct() { return Destruct(fragmentsTemplate); }
    /// Makes it untouchable now, and breaks it after some game time.
    void DestructEx(float delay);
    void BecomeVisible();
    void OnTileEvent(ETileEvent eventType);

    EDestructReason reason = EDestructReason::None;
    bool isExplodable = true;  ///< Whether a missile's explosion may break it.
    bool isDestructed = false;

private:
    void OnEnable() override;
    void OnDespawned() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;

    void SetTouchable(bool value);
    void SetShown(bool value);
    void TurnBubbleToCoins();

    Ref<TileController> tile;
    std::vector<Ref<Collider>> cols;
    std::vector<Ref<Renderer>> rds;
    bool isActiveDestruct = false;  ///< The hero's touch is enough to break it.
    Template fragmentsTemplate;
    Vec2 midasSpawnOffset{0, 0};
};
