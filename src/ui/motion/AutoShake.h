#pragma once

#include "engine/scene/Behaviour.h"

/// Shakes its object's position, one shake after another, for as long as it lives.
class AutoShake : public Behaviour {
public:
    static void Describe(Type<AutoShake>& type);

private:
    void OnStart() override { OnComplete(); }
    void OnComplete();

    Vec3 amount{0, 0, 0};
    float time = 1;
    bool isLocal = true;
};

/// The same for its scale, which each shake starts from 1.
class AutoShakeScale : public Behaviour {
public:
    static void Describe(Type<AutoShakeScale>& type);

private:
    void OnStart() override { OnComplete(); }
    void OnComplete();

    Vec3 amount{0, 0, 0};
    float time = 1;
};
