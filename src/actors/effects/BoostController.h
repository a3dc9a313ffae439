#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"

class SpriteRenderer;

/// A boost pad's lamp. The hero takes the boost by itself.
class BoostController : public Behaviour {
public:
    static void Describe(Type<BoostController>& type);

    /// Lights it, once per spawn.
    void Activate();

private:
    void OnSpawned() override;

    Ref<SpriteRenderer> sr;
    Sprite inactiveSprite;
    Sprite activeSprite;
    bool isActive = false;
};
