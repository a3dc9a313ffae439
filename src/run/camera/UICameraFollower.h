#pragma once

#include "core/base/Singleton.h"

/// Keeps its object at the main camera's x while it is enabled. Disabled, it lets its effects drift off with the level.
class UICameraFollower : public Singleton<UICameraFollower> {
public:
    void OnCameraMove();

private:
    void OnEnable() override { OnCameraMove(); }
};
