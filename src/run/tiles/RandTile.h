#pragma once

#include "engine/content/Template.h"
#include "engine/scene/Behaviour.h"

struct RandTileConfig {
    static void Describe(Type<RandTileConfig>& type);

    Template tile;         ///< Empty leaves the place empty.
    int prob = 0;          ///< A weight.
    Vec3 offset{0, 0, 0};  ///< Its depth has nothing to act on in a flat world.
};

/// Stands in for one frame for a tile that is drawn by weight.
class RandTile : public Behaviour {
public:
    static void Describe(Type<RandTile>& type);

    void DoRand();

private:
    void OnSpawned() override { isDone = false; }
    void OnFrame() override;

    std::vector<RandTileConfig> configs;
    bool isDone = true;
};
