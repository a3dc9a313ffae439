/*
 * Switches a lamp from its inactive to its active sprite with a sound, and back to inactive at
 * each spawn.
 */
#include "actors/effects/BoostController.h"

#include "engine/content/Type.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "sound/SoundManager.h"

AUTHORABLE(BoostController);

void BoostController::Describe(Type<BoostController>& type) {
    type.Required("sr", &BoostController::sr)
        .Required("inactiveSprite", &BoostController::inactiveSprite)
        .Required("activeSprite", &BoostController::activeSprite);
}

void BoostController::OnSpawned() {
    isActive = false;
    sr->sprite = inactiveSprite;
}

void BoostController::Activate() {
    // The exchange sets the flag and returns its old value, so a second call neither changes the
    // sprite nor plays the sound again.
    if (std::exchange(isActive, true)) return;
    sr->sprite = activeSprite;
    SoundManager::Instance().Play("boost_activate");
}
