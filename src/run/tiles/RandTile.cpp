/*
 * Draws one entry by weight on its first frame after spawning, spawns it in its own place and then
 * despawns itself.
 */
#include "run/tiles/RandTile.h"

#include "engine/content/Type.h"
#include "engine/pool/Pool.h"

void RandTileConfig::Describe(Type<RandTileConfig>& type) {
    type.Field("tile", &RandTileConfig::tile)
        .Required("prob", &RandTileConfig::prob)
        .Field("offset", &RandTileConfig::offset);
}

AUTHORABLE(RandTile);

void RandTile::Describe(Type<RandTile>& type) {
    type.Required("configs", &RandTile::configs);
}

void RandTile::OnFrame() {
    if (isDone) return;
    isDone = true;
    DoRand();
    Despawn(Object());
}

void RandTile::DoRand() {
    int total = 0;
    for (const RandTileConfig& config : configs) total += config.prob;
    if (total < 1) return;

    // With weights 1 and 3 the roll is out of 4: a roll of 2 drops to 1, then to -2, and takes the
    // second entry. A weight of 0 is never drawn.
    int roll = Chance().Range(0, total);
    const RandTileConfig& chosen =
        *std::ranges::find_if(configs, [&](const RandTileConfig& config) { return (roll -= config.prob) < 0; });
    if (chosen.tile) Pool::Named("Tiles").Spawn(chosen.tile, Object().Position() + Vec2(chosen.offset));
}
