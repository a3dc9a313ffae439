#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/Batcher.h"

/// What the batcher measures of a convex shape given by its corners, and how it cuts one.
namespace Shapes {

/// In pixels.
float AreaOf(std::span<const Batcher::Corner> shape);
/// Whether a step of one pixel, across or up, passes over so many texels that it needs a mipmap.
bool IsShrunk(std::span<const Batcher::Corner> whole, PixelSize texture);
/// The mipmap that the sampler would choose for every pixel of a shrunk shape, or none when that is not sure. An even
/// shape steps the same texels at every pixel, and so has one level of detail. The sampler measures a step by its
/// length, and in software takes its logarithm from the bits of the number, which gives up to a tenth less than the
/// exact one: that must give one mipmap with a little to spare. The stars of a run's interface are drawn at 2.18 texels
/// a pixel, between the two, and were chosen pixel by pixel in every frame. A renderer that takes the logarithm
/// exactly, or measures a turned step by its longest side or the sum of its sides, may choose the next mipmap, a
/// picture a step softer or sharper.
std::optional<int> FixedLevelOf(std::span<const Batcher::Corner> whole, PixelSize texture);
/// The smallest rectangle along the axes around it.
Rect BoundsOf(std::span<const Batcher::Corner> shape);
/// A rectangle along the axes with four corners, give or take what cutting it to the target left: the largest one
/// inside it, or, `outside`, the smallest around it.
std::optional<Rect> RectangleOf(std::span<const Batcher::Corner> shape, bool outside);
/// What is left of `whole` outside all of `holes`, as rectangles that do not overlap, band by band from the bottom.
std::vector<Rect> Outside(Rect whole, std::span<const Rect> holes);
/// Whether two corners have the same colours.
bool IsEven(const Batcher::Corner& a, const Batcher::Corner& b);
/// Whether a shape's colours and texture coordinates change evenly across it, so that any piece of it looks as it did
/// in the whole.
bool IsPlain(std::span<const Batcher::Corner> shape);
/// What is left of a convex shape outside the rectangles, in convex pieces; none when that takes too many.
std::optional<std::vector<std::vector<Batcher::Corner>>> Subtract(std::span<const Batcher::Corner> shape,
                                                                  std::span<const Rect> holes);

}  // namespace Shapes
