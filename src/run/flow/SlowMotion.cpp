/*
 * Filters slow-motion requests before GameManager gets them. A scale of 1 or more skips the burst
 * check, and in SlowDownEx that lets it through even without a hero.
 */
#include "run/flow/SlowMotion.h"

#include "run/flow/GameManager.h"
#include "run/flow/RunHero.h"

void MyDebug::SlowDown(float scale, float duration) {
    GameManager& game = GameManager::Instance();
    if (!game.Player || !game.Player->IsEnabled() || game.isGameOver) return;
    if (scale < 1 && game.Player->IsBurst()) return;
    game.SlowDown(scale, duration);
}

void MyDebug::SlowDownEx(float scale, float duration) {
    GameManager& game = GameManager::Instance();
    if (scale < 1 && (!game.Player || game.Player->IsBurst())) return;
    game.SlowDownEx(scale, duration);
}
