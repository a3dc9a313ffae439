/*
 * Names the celebration effects' fields so that authored data can fill them in; nothing here plays
 * them.
 */
#include "run/camera/UIWorldManager.h"

#include "engine/animation/ParticleSystem.h"

AUTHORABLE(UIWorldManager);

void UIWorldManager::Describe(Type<UIWorldManager>& type) {
    type.Field("confettiEmitter", &UIWorldManager::confettiEmitter)
        .Field("rewardSparkle", &UIWorldManager::rewardSparkle)
        .Field("rewardPS", &UIWorldManager::rewardPS)
        .Field("rewardPS2", &UIWorldManager::rewardPS2);
}
