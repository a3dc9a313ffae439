/*
 * Counts coins and turns quick pickups into a rising pitch, with a timer that ends the row when it
 * runs out.
 */
#include "actors/hero/Coins.h"

#include "actors/hero/PlayerController.h"
#include "actors/hero/Timer.h"
#include "core/events/MsgType.h"

namespace {

constexpr float highestPickupPitch = 6;

}  // namespace

void PlayerController::AddCoin(int add, SceneObject& source, bool needBroadcast) {
    coins.Add(add);
    if (needBroadcast) MsgType::GetCoin.Broadcast(source, add);
}

float PlayerController::GetPickupPitch() {
    return coins.NextPitch(config->pickupComboStep, config->pickupComboDuration);
}

float HeroCoins::NextPitch(float step, float comboDuration) {
    if (pickupComboTimer <= 0) currPickupCombo = 0;
    pickupComboTimer = comboDuration;
    // The count is raised after use: with a step of 0.1 a row sounds at 1, 1.1 and 1.2, up to the
    // cap.
    return std::min(step * currPickupCombo++ + 1, highestPickupPitch);
}

void HeroCoins::Step(float seconds) {
    CountDown(pickupComboTimer, seconds);
}
