#pragma once

#include <span>
#include <vector>

#include "engine/base/Affine.h"
#include "engine/base/Rect.h"
#include "engine/render/Batcher.h"
#include "engine/render/Paint.h"

/// A corner of a shape, in world coordinates.
struct Vertex {
    Vec2 position{0, 0};
    Vec2 uv{0, 0};
    Color color{1, 1, 1, 1};  ///< Multiplies the paint's colour.
};

/// Takes what one camera sees, back to front. It drops what is out of view or fully clear, and needs no graphics
/// device. A texture must live until the list has been drawn; a null texture is plain white.
/// "engine/render/SpriteDrawing.h" draws sprites into it.
class DrawList {
public:
    static constexpr std::size_t maxCorners = 12;

    /// Empties the list, for a part of the world that fills a target of the given size.
    void Begin(Rect view, PixelSize target);

    /// The part of the world that can be seen, inside the current clip.
    Rect Visible() const { return clips.back(); }
    /// Pixels of the target per world unit.
    float PixelsPerUnit() const { return toPixels.y; }

    /// Cuts all that follows to a rectangle of the world, inside any earlier clip. It costs no draw call.
    void PushClip(Rect area);
    void PopClip();

    /// A convex shape, its corners in order around it. `opaque` promises that the texture has no holes there.
    void Polygon(const Texture* texture, std::span<const Vertex> corners, const Paint& paint = {}, bool opaque = false);
    /// A rectangle of the space `toWorld`; `uv` holds the texture coordinates at `area.min` and `area.max`.
    void Quad(const Texture* texture, const Affine& toWorld, Rect area, Rect uv, const Paint& paint = {},
              bool opaque = false);
    /// Says that opaque shapes in this paint are to fill a rectangle of the space `toWorld`, so that whatever they hide
    /// need not be drawn. It draws nothing itself.
    void Conceal(const Affine& toWorld, Rect area, const Paint& paint);
    /// A rectangle in the paint's colour.
    void Fill(const Affine& toWorld, Rect area, const Paint& paint) { Quad(nullptr, toWorld, area, {}, paint, true); }

    /// Says that what has been drawn so far, here and by the cameras before, may be kept as one still picture and
    /// shown again while none of it changes, so that what comes later is drawn over one opaque layer. One that
    /// `outlastsConcealing` is kept while what comes later hides all of it, and then drawn only into its picture.
    void HoldBeneath(bool outlastsConcealing = false) { batcher.Hold(outlastsConcealing); }

    /// See `Batcher::LeaveOut`; nothing may be added after it.
    void LeaveOut(std::span<const Rect> hidden) { batcher.LeaveOut(hidden); }
    /// See `Batcher::LeaveOutUnder`; nothing may be added after it.
    void LeaveOutUnder(std::span<const Rect> later) { batcher.LeaveOutUnder(later); }
    /// The draw calls that the list comes to.
    const Batcher& Batches() const { return batcher; }
    /// See `Batcher::LayShades`; nothing may be added after it.
    Veil LayShades(const Veil& over, bool beneath, int fromBatch = 0, std::size_t fromCorner = 0) {
        return batcher.LayShades(over, beneath, fromBatch, fromCorner);
    }

private:
    void Emit(const Texture* texture, std::span<const Vertex> corners, const Paint& paint, bool opaque);
    /// Into the target's pixels, with the paint's colours. Returns whether all of them stay opaque.
    bool Pack(std::span<const Vertex> corners, const Paint& paint, std::span<Batcher::Corner> into) const;

    std::vector<Rect> clips{Rect{}};  ///< The first is the view.
    Vec2 toPixels{1, 1};
    Batcher batcher;
};
