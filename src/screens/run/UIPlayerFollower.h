#pragma once

#include "core/base/Singleton.h"

/// An interface object that stays over the hero.
class UIPlayerFollower : public Singleton<UIPlayerFollower> {
public:
    void OnCameraMove();
    /// The hero's viewport point.
    Vec2 Viewport() const { return viewport; }

private:
    Vec2 viewport{0.5f, 0.5f};
};
