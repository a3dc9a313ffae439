#pragma once

#include "engine/scene/Behaviour.h"

/// The early sign of a missile: it follows the hero along the right edge, then turns into a warning.
class UIBulletHint : public Behaviour {
public:
    static void Describe(Type<UIBulletHint>& type);

    void OnComplete();

private:
    void OnSpawned() override;
    void OnFrame() override;
    void OnCameraMove();

    float time = 6;
    float followSpeed = 3;
};
