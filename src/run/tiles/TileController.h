#pragma once

#include "engine/scene/Behaviour.h"
#include "run/level/ETileEvent.h"

class Renderer;

/// What all that a chunk lays out has in common: it stands in the level's registry, and goes back to its pool once the
/// camera has left it behind.
class TileController : public Behaviour {
public:
    static void Describe(Type<TileController>& type);

    /// Where its chunk had it; zero for a tile that no chunk laid.
    Vec2 TilePos() const { return tilePos; }
    /// Does nothing when it is not out of its pool.
    void Despawn();
    void OnTileEvent(ETileEvent eventType);

private:
    void OnSpawned() override;
    void OnDespawned() override;
    void OnFrame() override;

    float length = 0.5f;  ///< How far it reaches to the right.
    float despawnDistance = 5;
    std::vector<Ref<Renderer>> invisibleList;
    bool isSpawned = false;
    Vec2 tilePos{0, 0};
    int updateCounter = 0;
};

/// Whether a level-wide event counts a tile as on screen. It looks a little past the right edge.
bool IsTileInView(const SceneObject& tile);
