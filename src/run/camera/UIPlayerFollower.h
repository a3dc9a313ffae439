#pragma once

#include "core/base/Singleton.h"

class Camera;
class RunHero;

/// An anchor in the interface that stays over the hero, for toasts to hang on.
class UIPlayerFollower : public Singleton<UIPlayerFollower> {
public:
    static void Describe(Type<UIPlayerFollower>&) {}

    void OnCameraMove();
    /// Where the hero was at the last `OnCameraMove`.
    Vec2 Viewport() const { return viewport; }

private:
    void OnStart() override;

    Vec2 viewport{0, 0};
    Ref<RunHero> player;
    Ref<Camera> cameraUI;
};
