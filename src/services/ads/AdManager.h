#pragma once

#include "core/base/Singleton.h"

/// The places at which the game plays an advertisement.
enum class EAdScene { None, Double, Save, DoubleGift, HeroTrial, Item, Ads, Stamina, Replace };

/// Plays video advertisements and grants their rewards.
class AdManager : public PersistentSingleton<AdManager> {
public:
    /// Whether the placement may be offered now.
    bool CanWatch(EAdScene adScene);
    /// True when the advertisement starts.
    bool WatchAd(EAdScene adScene);
};
