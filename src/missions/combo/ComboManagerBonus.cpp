/*
 * Pays the hero's combo bonus in coins about every four seconds while a combo of 40 or more is
 * held. UpdateBonus is called from OnFrame and gathers the time, and PayBonus hands out the coins
 * with a sound and a toast beside the combo display.
 */
#include "actors/hero/PlayerController.h"
#include "engine/render/Camera.h"
#include "engine/text/Format.h"
#include "missions/combo/ComboManager.h"
#include "missions/combo/UIComboManager.h"
#include "run/camera/SimpleCameraController.h"
#include "run/flow/GameManager.h"
#include "sound/SoundManager.h"
#include "ui/toasts/Toasts.h"

namespace {

constexpr int bonusCombo = 40;
constexpr float bonusInterval = 4;
constexpr Vec2 toastOffset{1, -1};  ///< From the combo display, in the world.

}  // namespace

void ComboManager::UpdateBonus() {
    if (combo < bonusCombo || !GameManager::Instance().IsRunning() || !TheHero().IsEnabled() ||
        TheHero().ComboBonus() <= 0) {
        // Losing any of the conditions drops the time gathered so far, so the next payment takes a
        // full interval again.
        bonusCoinTimer = 0;
        return;
    }
    bonusCoinTimer += Time::Delta();
    if (bonusCoinTimer <= bonusInterval) return;
    // Subtracting keeps the overshoot: 4.02 seconds leave 0.02 for the next round.
    bonusCoinTimer -= bonusInterval;
    PayBonus(TheHero().ComboBonus());
}

void ComboManager::PayBonus(int coins) {
    TheHero().AddCoin(coins, Object(), false);
    SoundManager::Instance().Play("pickupbig");
    const Vec2 place = UIComboManager::Instance().Object().Position() + toastOffset;
    MyDebug::ShowMsg(Format("x<size=4> </size>{0}", coins),
                     SimpleCameraController::Instance().cameraUI->WorldToViewport(place), "MsgTextCoin");
}
