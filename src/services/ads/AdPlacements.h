#pragma once

#include <string>

/// The places at which the game plays an advertisement.
enum class EAdScene { None, Double, Save, DoubleGift, HeroTrial, Item, Ads, Stamina, Replace };

/// The running build's identifier for a placement, as the settings give it; empty where it has none.
std::string GetAdSceneStr(EAdScene adScene);
std::string GetAdAppID();
