#pragma once

#include "core/base/Singleton.h"
#include "engine/render/Material.h"

struct TileCoinConfig {
    static void Describe(Type<TileCoinConfig>& type);

    int coins = 0;
    int prob = 0;  ///< In thousandths.
    Material mat;
};

/// A table for rolling the kind of coin that a tile holds.
class LootManager : public Singleton<LootManager> {
public:
    static void Describe(Type<LootManager>& type);

    /// An index into the table, or -1 for no coin.
    int DoTileCoin() const;

    std::vector<TileCoinConfig> tileCoinConfigs;
};
