#pragma once

#include <memory>
#include <vector>

#include "engine/render/Batcher.h"
#include "engine/render/Beneath.h"

/// The picture of all that the cameras drew beneath a hold, kept while that stands still, so that a frame shows it as
/// one opaque layer under what comes after it.
struct HeldPicture {
    std::vector<Beneath> beneath, lastBeneath;  ///< This frame's and the last, camera by camera.
    std::shared_ptr<Texture> picture;           ///< Of `lastBeneath`, once that has been drawn into it.
    bool isDrawn = false;
    float upTo = 0;                        ///< How many rows of the picture, from the bottom, have been drawn.
    static constexpr int hiddenBands = 8;  ///< In how many frames a picture is drawn while what holds it hides it.
    int alikeFrames = 0;       ///< How many frames in a row what lies beneath the hold has changed little, if at all.
    std::vector<Rect> mended;  ///< Of the picture, where what lies beneath has changed since it was drawn.
    Batcher layer;
};
