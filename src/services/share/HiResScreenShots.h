#pragma once

#include "core/base/Singleton.h"
#include "engine/render/Sprite.h"

/// The picture of a run's end, for sharing.
class HiResScreenShots : public Singleton<HiResScreenShots> {
public:
    /// Once per scene; later calls do nothing.
    void TakeHiResShot();
    /// Empty when none was taken.
    Sprite Screenshot();
};
