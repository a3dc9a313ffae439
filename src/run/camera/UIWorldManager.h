#pragma once

#include "core/base/Singleton.h"

class ParticleSystem;

/// Holds the scene's celebrations, for whoever has something to celebrate.
class UIWorldManager : public Singleton<UIWorldManager> {
public:
    static void Describe(Type<UIWorldManager>& type);

    Ref<SceneObject> confettiEmitter;
    Ref<SceneObject> rewardSparkle;
    Ref<ParticleSystem> rewardPS;
    Ref<ParticleSystem> rewardPS2;
};
