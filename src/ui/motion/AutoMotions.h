#pragma once

#include "ui/motion/IdleMotion.h"

class SpriteRenderer;

// Idle motion for the world. Each goes there and back in game time, from wherever it is when it is enabled.

/// Fades a sprite to the alpha `to`.
class AutoAlpha : public IdleMotion {
public:
    static void Describe(Type<AutoAlpha>& type);
    AutoAlpha() : IdleMotion(Ease::Unset) {}

private:
    Tween Play() override;

    Ref<SpriteRenderer> sr;
    float to = 0;
};

/// Bobs by `toY`.
class AutoMoveY : public IdleMotion {
public:
    static void Describe(Type<AutoMoveY>& type);
    AutoMoveY() : IdleMotion(Ease::Linear) {}

private:
    Tween Play() override;

    float toY = 0;
};

/// Pulses to `toScale`.
class AutoScale : public IdleMotion {
public:
    static void Describe(Type<AutoScale>& type);
    AutoScale() : IdleMotion(Ease::Unset) {}

private:
    Tween Play() override;

    Vec2 toScale{0, 0};
};
