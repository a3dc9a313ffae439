#pragma once

#include "engine/scene/Behaviour.h"

/// An endless tween that plays for as long as the behaviour is enabled.
class IdleMotion : public Behaviour {
public:
    static void Describe(Type<IdleMotion>& type) {
        type.Field("time", &IdleMotion::time).Field("ease", &IdleMotion::ease);
    }

protected:
    explicit IdleMotion(Ease ease) : ease(ease) {}

    virtual Tween Play() = 0;

    float time = 0;  ///< Of one pass.
    Ease ease;

private:
    void OnEnable() final { tween = Play(); }
    void OnDisable() final { tween.Kill(); }

    Tween tween;
};
