/*
 * Registers the coin table's fields and rolls an entry from it by weight.
 */
#include "actors/pickups/LootManager.h"

#include "engine/content/Type.h"
#include "engine/render/SpriteLibrary.h"

void TileCoinConfig::Describe(Type<TileCoinConfig>& type) {
    type.Field("coins", &TileCoinConfig::coins).Field("prob", &TileCoinConfig::prob).Field("mat", &TileCoinConfig::mat);
}

AUTHORABLE(LootManager);

void LootManager::Describe(Type<LootManager>& type) {
    type.Field("tileCoinConfigs", &LootManager::tileCoinConfigs);
}

int LootManager::DoTileCoin() const {
    int roll = Chance().Range(0, 1000);
    for (int i = 0; i < std::ssize(tileCoinConfigs); ++i) {
        // With weights of 200 and 50, a roll of 210 falls to 10, then -40, and picks index 1; 600
        // stays positive and yields no coin.
        roll -= tileCoinConfigs[i].prob;
        if (roll < 0) return i;
    }
    return -1;
}
