#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/Batcher.h"
#include "engine/render/Beneath.h"

class Camera;
class DrawList;
class GlDevice;
struct DrawTarget;

/// The picture of all that the cameras drew beneath a hold (`DrawList::HoldBeneath`), kept once that has stood still,
/// so that a frame shows it as one opaque layer under what comes after it; mended where something beneath changed in
/// small parts, and drawn a band of rows a frame while what lies over it hides it.
class HeldPicture {
public:
    /// What the picture shares with the drawing of a frame's cameras.
    struct Frame {
        GlDevice& device;
        const DrawTarget& target;
        std::span<const Camera* const> cameras;
        std::span<const DrawList> lists;  ///< Of the cameras, in their order.
        /// The first camera that must draw as usual, as one whose picture a shockwave bends does: only what lies
        /// beneath the cameras before it is held.
        std::size_t asUsualFrom;
        /// Draws into a target all that lies beneath the hold of the camera `at`, as the frame draws its cameras, under
        /// the veils that the frame laid when `veiled`.
        std::function<void(DrawTarget into, std::size_t at, bool veiled)> drawBeneath;
    };

    /// The camera whose held picture may be shown in this frame, or the count of cameras when none may.
    std::size_t StillAt(const Frame& frame);
    /// Whether the frame keeps the picture as it draws all beneath the hold of the camera `at` as usual, rather than
    /// showing it.
    bool KeepsAsDrawn(const Frame& frame, std::size_t at) const;
    /// Draws as usual, keeping what lies beneath the hold on its way; returns the first camera that is still to be
    /// drawn.
    std::size_t DrawAndKeep(const Frame& frame, std::size_t at);
    /// Mends the picture, or draws it on, and shows it under `veil` unless what lies over it in its camera hides it;
    /// returns the first camera that is still to be drawn. Unless the scene `isPrepared`, with all that it drew last
    /// time, a picture that does not show is not drawn on.
    std::size_t Draw(const Frame& frame, std::size_t at, bool shown, const Veil& veil, bool isPrepared);
    /// Forgets the picture, as when its scene has gone.
    void LetGo();

private:
    /// Whether a shade lies over what the camera `at` holds.
    bool IsShadedOver(const Frame& frame, std::size_t at) const;
    /// Whether all that lies beneath the hold of the camera `at` is drawn from textures that are on the device.
    bool IsReadBeneath(const Frame& frame, std::size_t at) const;

    std::vector<Beneath> beneath, lastBeneath;  ///< This frame's and the last, camera by camera.
    std::shared_ptr<Texture> picture;           ///< Of `lastBeneath`, once that has been drawn into it.
    bool isDrawn = false;
    float upTo = 0;                        ///< How many rows of the picture, from the bottom, have been drawn.
    static constexpr int hiddenBands = 8;  ///< In how many frames a picture is drawn while what holds it hides it.
    int alikeFrames = 0;       ///< How many frames in a row what lies beneath the hold has changed little, if at all.
    std::vector<Rect> mended;  ///< Of the picture, where what lies beneath has changed since it was drawn.
    Batcher layer;
};
