#include <array>

#include <gtest/gtest.h>

#include "engine/render/DrawList.h"
#include "engine/render/SpriteDrawing.h"

namespace {

class DrawListTest : public testing::Test {
protected:
    DrawListTest() { list.Begin(view, {100, 100}); }

    void Add(int texture, Rect area, const Paint& paint = {}, bool opaque = false) {
        list.Quad(textures[texture].get(), {}, area, {{0, 0}, {1, 1}}, paint, opaque);
    }
    const std::vector<Batcher::Batch>& Batches() const { return list.Batches().batches; }
    float Pixels() const {
        float sum = 0;
        for (const Batcher::Batch& batch : Batches()) sum += batch.pixels;
        return sum;
    }

    const Rect view{{0, 0}, {10, 10}}, small{{1, 1}, {2, 2}};
    const std::shared_ptr<Texture> textures[2] = {Texture::CreateTarget({1, 1}), Texture::CreateTarget({1, 1})};
    DrawList list;
};

// A call that read two textures would read both for each of its pixels. Small buttons, each with its label over it,
// come to one call for the buttons and one for the labels, whatever their paints.
TEST_F(DrawListTest, EachCallReadsOneTextureAndSmallThingsShareItWhateverTheirPaint) {
    for (int i = 0; i < 6; ++i) {
        const Vec2 at(1.f + static_cast<float>(i), 1);
        const Rect button{at, at + Vec2(0.5f, 0.5f)}, label{at + Vec2(0.1f, 0.1f), at + Vec2(0.4f, 0.4f)};
        Add(0, button, {.flash = i % 3 / 2.f, .additive = i % 5 == 0});
        Add(1, label, {Color::white.WithAlpha(i / 6.f)});
    }
    list.Fill({}, {{1, 4}, {1.5f, 4.5f}}, {Color::black});
    ASSERT_EQ(Batches().size(), 2u);
    for (const Batcher::Batch& batch : Batches()) EXPECT_EQ(batch.textureCount, 1);
    EXPECT_EQ(Batches()[1].textures[0], textures[1].get());
}

TEST_F(DrawListTest, AShapeJoinsAnEarlierCallOfItsTextureOnlyOverNothingDrawnSince) {
    const Rect left{{0, 0}, {3, 3}}, right{{5, 0}, {8, 3}}, top{{0, 5}, {3, 8}}, middle{{2, 2}, {6, 6}};
    Add(0, left);
    Add(1, right);
    Add(0, top);  // It touches nothing of texture 1, so it is drawn with the first.
    ASSERT_EQ(Batches().size(), 2u);
    EXPECT_NEAR(Batches()[0].pixels, 1800, 0.01);
    EXPECT_EQ(Batches()[1].firstIndex, 12);

    Add(1, middle);
    Add(0, middle);  // It lies over the last, so it must come after it.
    ASSERT_EQ(Batches().size(), 3u);
    EXPECT_NEAR(Batches()[1].pixels, 900 + 1600, 0.01);
    EXPECT_EQ(Batches()[2].textures[0], textures[0].get());
    EXPECT_EQ(list.Batches().indices.size(), 5 * 6u);
    EXPECT_EQ(list.Batches().indices[6], 8u);  // The top square's first corner, in the first call.
}

TEST_F(DrawListTest, ABackdropIsDrawnAloneAndBlendsOnlyWhileItFades) {
    Add(0, view, {}, true);
    Add(0, view, {Color::white.WithAlpha(0.5f)}, true);
    Add(1, small);
    ASSERT_EQ(Batches().size(), 3u);
    EXPECT_FALSE(Batches()[0].blended);
    EXPECT_TRUE(Batches()[1].blended);
}

// What changes evenly is measured at a picture's full size: shrunk, it reads mipmaps, which mix in what lies beside.
TEST_F(DrawListTest, ABackdropIsDrawnAsColourWhereItChangesEvenlyOnlyAtItsFullSize) {
    for (const auto& [side, asColour] : {std::pair{100, true}, {300, false}}) {
        SCOPED_TRACE(side);
        SpriteData data{.texture = Texture::CreateTarget({side, side}),
                        .bounds = view,
                        .ink = view,
                        .uv = {{0, 1}, {1, 0}},
                        .opaque = true};
        data.evens = {{{{0, 0}, {6, 10}}, {Color::white, Color::white, Color::white, Color::white}}};
        list.Begin(view, {100, 100});
        DrawSprite(list, Sprite(data), {}, {});
        EXPECT_EQ(std::ranges::count(Batches(), 0, &Batcher::Batch::textureCount), asColour ? 1 : 0);
    }
}

TEST_F(DrawListTest, AnOpaqueBackdropDropsWhatItHidesAndOnlyWhenItFillsTheView) {
    Add(1, small);
    Add(0, view.Moved({0.1f, 0}), {}, true);
    Add(0, view, {Color::white.WithAlpha(0.5f)}, true);
    list.PushClip(small);
    Add(0, view, {}, true);
    list.PopClip();
    EXPECT_NEAR(Pixels(), 100 + 9900 + 10000 + 100, 0.01);
    EXPECT_FALSE(list.Batches().Covers());

    Add(0, {{-5, -5}, {15, 15}}, {}, true);
    Add(1, small);
    ASSERT_EQ(Batches().size(), 2u);
    EXPECT_TRUE(list.Batches().Covers());
    EXPECT_FALSE(Batches()[0].blended);
    EXPECT_NEAR(Pixels(), 10000 + 100, 0.01);
}

// Opaque pieces that fill the view together, such as the tiles of a wall or the rings of a glow, are many pixels that
// need no blending, however small each one is. Alone, a small opaque piece blends, so that what lies about it can join.
TEST_F(DrawListTest, OpaquePiecesThatFillAConcealedViewTogetherAreNotBlended) {
    const auto tile = [&] {
        for (int x = 0; x < 10; ++x)
            for (int y = 0; y < 10; ++y) Add(0, {Vec2(x, y), Vec2(x + 1, y + 1)}, {}, true);
    };
    tile();
    ASSERT_EQ(Batches().size(), 1u);
    EXPECT_TRUE(Batches()[0].blended);
    list.Conceal({}, view, {});
    tile();
    ASSERT_EQ(Batches().size(), 1u);
    EXPECT_FALSE(Batches()[0].blended);
    EXPECT_TRUE(list.Batches().Covers());
}

// A call that reads a texture reads it for a shape without one too, for nothing: a few such shapes may join it, but
// once they are many they are drawn by a call of their own, which reads no texture.
TEST_F(DrawListTest, ShapesWithoutTextureJoinACallWithOneOnlyWhileTheyAreFew) {
    Add(0, small);
    list.Fill({}, small.Moved({2, 0}), {Color::black});
    ASSERT_EQ(Batches().size(), 1u);
    for (const float x : {4.f, 6.f, 8.f}) list.Fill({}, small.Moved({x, 0}), {Color::black});
    ASSERT_EQ(Batches().size(), 2u);
    EXPECT_EQ(Batches()[1].textureCount, 0);
    EXPECT_NEAR(Batches()[1].pixels, 300, 0.01);
}

// The ink of labels reads its texture twice, which a call of the letters over it, plainly white, then does too rather
// than take a call of its own.
TEST_F(DrawListTest, AnEchoingShapeTakesTheCallOfItsTextureAndItsShaderWithIt) {
    Add(0, small);
    Add(0, small.Moved({2, 0}));
    ASSERT_EQ(Batches().size(), 1u);
    EXPECT_TRUE(Batches()[0].plain);
    EXPECT_FALSE(Batches()[0].echoed);

    Add(0, small.Moved({4, 0}), {.color = Color::black, .echo = 0.1f, .echoSpan = {0.2f, 0.8f}});
    Add(0, small.Moved({4, 0}));
    list.Fill({}, small.Moved({6, 0}), {Color::black});
    ASSERT_EQ(Batches().size(), 1u);
    EXPECT_TRUE(Batches()[0].echoed);
    EXPECT_FALSE(Batches()[0].plain);
    const auto& corners = list.Batches().corners;
    EXPECT_EQ(corners[8].echo, 0.1f);
    EXPECT_EQ(corners[11].echoSpan, Vec2(0.2f, 0.8f));
    EXPECT_EQ(corners[12].echo, 0);
}

// A page of glyphs has no mipmaps, so a label drawn far under the size of its glyphs, as one that pops in from twice
// its size is, reads it as the others do, and shares their call.
TEST_F(DrawListTest, AShapeShrinkingATextureWithoutMipmapsSharesTheCallOfThoseThatDoNot) {
    const std::shared_ptr<Texture> page = Texture::CreateCoverage({1000, 1000});
    list.Quad(page.get(), {}, small, {{0, 0}, {0.01f, 0.01f}}, {});
    list.Quad(page.get(), {}, small.Moved({2, 0}), {{0, 0}, {1, 1}}, {});
    ASSERT_EQ(Batches().size(), 1u);
    EXPECT_FALSE(Batches()[0].mipmapped);
    EXPECT_EQ(Batches()[0].levels[0], 0);
}

// A shape shrunk evenly is read from the one mipmap that the sampler would choose for each of its pixels, which costs
// no more than a picture at its own size; only where the sampler could choose differently is the choice left to it.
TEST_F(DrawListTest, OnlyWhatIsMuchShrunkUsesMipmapsAndAnEvenShapeReadsTheOneThatEachPixelWouldChoose) {
    struct Case {
        float texelsAPixel, degrees;
        bool shrunk, mipmapped;
        int level;
    };
    const Case cases[] = {
        {2, 0, false, false, 0},       // The full picture.
        {4, 0, true, false, 1},        // Halved twice: the half-size mipmap, less the bias.
        {3.5f, 5, true, false, 1},     // Turned a little, and measured alike.
        {3.5f, 45, true, false, 1},    // Turned so far that renderers may measure it apart, but by its length.
        {2.177f, 0, false, false, 0},  // Where the full picture gives way by the exact logarithm, but not in software.
        {2.2f, 0, true, true, 0},      // So near where it gives way in software that the sampler could choose either.
        {16, 0, true, false, 2},       // Beyond the smallest.
        {16, 45, true, false, 2},      // Turned, and beyond the smallest however it is measured.
    };
    const auto detailed = Texture::CreateTarget({200, 200});
    for (const Case& each : cases) {
        SCOPED_TRACE(each.texelsAPixel);
        list.Begin(view, {100, 100});
        // A unit is ten pixels.
        const float span = each.texelsAPixel * 10 / 200;
        list.Quad(detailed.get(), Affine::From({5, 5}, each.degrees), {{0, 0}, {1, 1}}, {{0, 0}, {span, span}});
        ASSERT_EQ(Batches().size(), 1u);
        EXPECT_EQ(list.Batches().Shrinks(*detailed), each.shrunk);
        EXPECT_EQ(Batches()[0].mipmapped, each.mipmapped);
        EXPECT_EQ(Batches()[0].levels[0], each.mipmapped ? 0 : each.level);
    }
}

// A shape cut to the edge of the target may come with two corners all but the same, whose rounding is all that lies
// between them. Measured across those, a shape at its own size looked shrunk without end, and a whole atlas came with
// mipmaps for it.
TEST_F(DrawListTest, AShapeIsMeasuredAcrossCornersThatSpanSomeOfIt) {
    const auto detailed = Texture::CreateTarget({200, 200});
    // Two texels a pixel, which the full picture shows.
    const Vertex nearlyRepeated[] = {
        {{1, 1}, {0, 0}}, {{5, 1}, {0.4f, 0}}, {{5, 1.00001f}, {0.4f, 0.0001f}}, {{5, 5}, {0.4f, 0.4f}}};
    const Vertex nearlyInLine[] = {
        {{1, 1}, {0, 0}}, {{3, 1}, {0.2f, 0}}, {{5, 1.00001f}, {0.4f, 0.0001f}}, {{5, 5}, {0.4f, 0.4f}}};
    for (const std::span<const Vertex> shape : {std::span(nearlyRepeated), std::span(nearlyInLine)}) {
        list.Begin(view, {100, 100});
        list.Polygon(detailed.get(), shape);
        ASSERT_EQ(Batches().size(), 1u);
        EXPECT_FALSE(list.Batches().Shrinks(*detailed));
        EXPECT_FALSE(Batches()[0].mipmapped);
    }
}

// A call chooses among mipmaps for all of its pixels once one of its shapes must, so a scrap of debris in a blast is
// drawn apart from the larger shapes at their own size about it, which share a call of their own.
TEST_F(DrawListTest, AShapeThatChoosesAmongMipmapsTakesNoLargerShapesIntoItsCall) {
    const auto detailed = Texture::CreateTarget({200, 200});
    const auto add = [&](Vec2 at, float size, float span) {
        list.Quad(detailed.get(), Affine::From(at), {{0, 0}, {size, size}}, {{0, 0}, {span, span}});
    };
    add({1, 1}, 2, 0.1f);       // A texel a pixel.
    add({5, 5}, 0.5f, 0.055f);  // So near where the full picture gives way that the sampler could choose either.
    add({1, 6}, 2, 0.1f);
    ASSERT_EQ(Batches().size(), 2u);
    EXPECT_FALSE(Batches()[0].mipmapped);
    EXPECT_NEAR(Batches()[0].pixels, 800, 0.01);
    EXPECT_TRUE(Batches()[1].mipmapped);
    EXPECT_NEAR(Batches()[1].pixels, 25, 0.01);
}

TEST_F(DrawListTest, WhatCannotBeSeenCostsNothing) {
    Add(0, small.Moved({20, 0}));
    Add(0, small, {Color::clear});
    // So faint that not one of its colours comes to a step of a byte, as a fading ghost or particle at its end.
    Add(0, small, {Color::white.WithAlpha(0.0015f)});
    Add(0, small, {.color = Color::white.WithAlpha(0.0015f), .additive = true});
    Add(0, small, Paint::Silhouette(Color::white.WithAlpha(0.0015f)));
    const Vertex faint[] = {{{1, 1}, {}, Color::clear}, {{2, 1}, {}, Color::clear}, {{2, 2}, {}, Color::clear}};
    list.Polygon(textures[0].get(), faint);
    list.Fill(Affine::From({5, 5}, 0, {0, 1}), small, {});
    list.Fill(Affine::From({std::nanf(""), 0}), small, {});
    list.PushClip({{5, 5}, {6, 6}});
    Add(0, small);
    EXPECT_TRUE(Batches().empty());

    Add(0, view);
    ASSERT_EQ(Batches().size(), 1u);
    EXPECT_NEAR(Batches()[0].pixels, 100, 0.01);
    // Light that is added shows, though its alpha is nothing.
    Add(0, view, {.color = Color::white.WithAlpha(0.01f), .additive = true});
    EXPECT_NEAR(Batches()[0].pixels, 200, 0.01);
}

// A shade that changes across the view lays a colour that changes across each shape, which stays even only over a
// shape of one colour.
// A clear that has to be drawn shows only where nothing opaque lies over it: not in rows that opaque upright rectangles
// fill from side to side, one beside another, as the tiles of a wall do.
TEST_F(DrawListTest, TheRowsThatOpaqueRectanglesFillFromSideToSideAreKnown) {
    Add(0, {{0, 2}, {4, 5}}, {}, true);
    Add(1, {{4, 2}, {10, 5}}, {}, true);
    Add(0, {{0, 6}, {6, 7}}, {}, true);
    Add(0, {{6, 6}, {10, 7}}, {.color = {1, 1, 1, 0.5f}}, true);
    Add(0, {{0, 8}, {10, 9}});
    list.Polygon(nullptr, std::array<Vertex, 4>{{{{5, 9}}, {{10, 9.5f}}, {{5, 10}}, {{0, 9.5f}}}}, {}, true);
    // A row is spared at either end, whichever way the rasterizer takes their edges.
    EXPECT_EQ(list.Batches().FilledRows(), (std::vector<std::pair<int, int>>{{21, 48}}));
}

TEST_F(DrawListTest, AShadeIsLaidIntoWhatLiesBeneathOnlyWhereThatKeepsTheColoursEven) {
    const auto corners = [&](Rect area, Color bottom, Color top) {
        return std::array<Vertex, 4>{{{area.min, {}, bottom},
                                      {{area.max.x, area.min.y}, {}, bottom},
                                      {area.max, {}, top},
                                      {{area.min.x, area.max.y}, {}, top}}};
    };
    const Color dark = Color::black.WithAlpha(0.6f), light = Color::black.WithAlpha(0.2f);
    const struct {
        bool evenSquare, evenShade, evenBeneath, laid;
    } cases[] = {{true, true, true, true},    {true, false, true, true},   {false, true, true, true},
                 {false, false, true, false}, {true, false, false, false}, {true, true, false, true}};
    for (const auto& each : cases) {
        list.Begin(view, {100, 100});
        list.Polygon(nullptr, corners(small, Color::white, each.evenSquare ? Color::white : Color{1, 0, 0}));
        list.Polygon(nullptr, corners(view, dark, each.evenShade ? dark : light));
        const Veil veil = list.LayShades({}, each.evenBeneath);
        const std::vector<Batcher::Corner>& square = list.Batches().corners;
        SCOPED_TRACE(testing::Message() << each.evenSquare << each.evenShade << each.evenBeneath);
        EXPECT_EQ(Batches().size(), each.laid ? 1u : 2u);
        EXPECT_EQ(veil.IsClear(), !each.laid);
        // What is left of the white: 40% under a plain shade, and 44% and 48% a tenth and a fifth up the other.
        EXPECT_EQ(square[0].multiply.r, each.laid ? (each.evenShade ? 102 : 112) : 255);
        EXPECT_EQ(square[3].multiply.r, each.laid ? (each.evenShade ? 102 : 122) : 255);
        // A shade that changes across it leaves the square's corners colours of their own.
        EXPECT_EQ(Batches()[0].even, each.evenSquare && (each.evenShade || !each.laid));
    }
}

}  // namespace
