/*
 * Rolls for a broken tile's coin and adds it to the hero's count, with sound and effects.
 */
#include "run/tiles/Blasts.h"

#include "core/rules/Constants.h"
#include "engine/scene/SceneObject.h"
#include "run/effects/Effects.h"
#include "run/flow/GameManager.h"
#include "run/flow/RunHero.h"
#include "sound/SoundManager.h"

namespace {

constexpr int percent = 100;

}  // namespace

void MyDebug::TryRandCoin(const SceneObject& tile) {
    const Ref<RunHero>& hero = GameManager::Instance().Player;
    // Rolls run from 0 to 99, so a CoinProb of 20 lets 20 in 100 pass.
    if (!hero || Chance().Range(0, percent) >= hero->CoinProb()) return;
    // A share of the coins, not of the tiles: with 10 here, 2 in 100 tiles give a purple one.
    const bool isPurple = Chance().Range(0, percent) < hero->PurpleCoinProb();
    hero->SetCoins(hero->Coins() + (isPurple ? MyDebug::purpleCoinValue : 1));
    SoundManager::Instance().Play(isPurple ? "pickup5" : "pickupbig");
    SpawnEffect(isPurple ? "PickItem5" : "PickItemBig", tile.Position());
    SpawnEffect(isPurple ? "CoinUp5NoFX" : "RandCoinUp1", tile.Position());
}
