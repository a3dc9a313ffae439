#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

// The ways to draw a sprite in the space `toWorld`. Without a sprite, each draws nothing.

/// At its own size, with its pivot at the origin.
void DrawSprite(DrawList& list, const Sprite& sprite, const Affine& toWorld, const Paint& paint = {});

/// With its rectangle stretched over `area`.
void DrawStretched(DrawList& list, const Sprite& sprite, const Affine& toWorld, Rect area, const Paint& paint = {});

/// Over `area` as a nine-slice. The borders are `borderScale` times their size, and shrink where they would overlap.
void DrawSliced(DrawList& list, const Sprite& sprite, const Affine& toWorld, Rect area, const Paint& paint = {},
                float borderScale = 1);

/// Repeated over `area` from its bottom left corner, and cut at the other sides.
void DrawTiled(DrawList& list, const Sprite& sprite, const Affine& toWorld, Rect area, const Paint& paint = {});

/// Stretched over `area`, but only inside a convex outline of at most eight points, in which (0, 0) is the bottom left
/// of the area and (1, 1) its top right. This makes bars and dials.
void DrawPart(DrawList& list, const Sprite& sprite, const Affine& toWorld, Rect area, std::span<const Vec2> outline,
              const Paint& paint = {});
