#pragma once

#include "engine/scene/Behaviour.h"

class SpriteRenderer;

/// The beam that shoots up as the hero passes a stage's end. The message comes from a zone beside it.
class StageClear : public Behaviour {
public:
    static void Describe(Type<StageClear>& type);

private:
    void OnSpawned() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<SpriteRenderer> sr;
    bool isTriggered = false;
};
