#pragma once

#include "engine/widgets/Image.h"

namespace MyDebug {

/// After `delay`, shows the masks in white and swells them to `scale` while they fade, then deactivates them.
/// An empty `soundname` is silent.
void HighlightMasks(std::span<const Ref<Image>> masks, float delay, float time, float scale, std::string_view soundname,
                    bool ignoreTimeScale);

}  // namespace MyDebug
