/*
 * Counts coins, and raises the pitch of pickups that follow each other closely.
 */
#include "actors/hero/PlayerController.h"
#include "core/events/MsgType.h"

namespace {

constexpr float highestPickupPitch = 6;

}  // namespace

void PlayerController::AddCoin(int add, SceneObject& source, bool needBroadcast) {
    coins += add;
    if (needBroadcast) MsgType::GetCoin.Broadcast(source, add);
}

float PlayerController::GetPickupPitch() {
    if (pickupComboTimer <= 0) currPickupCombo = 0;
    pickupComboTimer = config->pickupComboDuration;
    // With a step of 0.1 the pitches run 1, 1.1, 1.2 and on, up to 6.
    return std::min(config->pickupComboStep * currPickupCombo++ + 1, highestPickupPitch);
}
