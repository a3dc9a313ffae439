#pragma once

#include "engine/widgets/Widget.h"

/// Fades its object and all below it, and decides what pointers do there. A faded group still takes touches.
class CanvasGroup : public Widget {
public:
    static void Describe(Type<CanvasGroup>& type);

    float alpha = 1;
    bool interactable = true;    ///< When false, touches end here and nothing answers them.
    bool blocksRaycasts = true;  ///< When false, touches pass through to what lies behind.
};

/// Cuts all below its object to the box around its rectangle, for the eye and for pointers.
class Clipper : public Widget {};
