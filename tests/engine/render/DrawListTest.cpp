#include <gtest/gtest.h>

#include "engine/render/DrawList.h"

namespace {

class DrawListTest : public testing::Test {
protected:
    DrawListTest() { list.Begin(view, {100, 100}); }

    void Add(int texture, Rect area, const Paint& paint = {}, bool opaque = false) {
        list.Quad(textures[texture].get(), {}, area, {{0, 0}, {1, 1}}, paint, opaque);
    }
    const std::vector<Batcher::Batch>& Batches() const { return list.Batches().batches; }

    const Rect view{{0, 0}, {10, 10}}, small{{1, 1}, {2, 2}};
    const std::shared_ptr<Texture> textures[2] = {Texture::CreateTarget({1, 1}), Texture::CreateTarget({1, 1})};
    DrawList list;
};

TEST_F(DrawListTest, SmallThingsShareOneCallWhateverTheirTextureAndPaint) {
    for (int i = 0; i < 100; ++i) Add(i % 2, small, {.flash = i % 3 / 2.f, .additive = i % 5 == 0});
    list.Fill({}, small, {Color::black});
    EXPECT_EQ(Batches().size(), 1u);
}

TEST_F(DrawListTest, ABackdropIsDrawnAloneAndBlendsOnlyWhileItFades) {
    Add(0, view, {}, true);
    Add(0, view, {Color::white.WithAlpha(0.5f)}, true);
    Add(1, small);
    ASSERT_EQ(Batches().size(), 3u);
    EXPECT_FALSE(Batches()[0].blended);
    EXPECT_TRUE(Batches()[1].blended);
}

TEST_F(DrawListTest, OnlyWhatIsMuchShrunkUsesMipmaps) {
    const auto detailed = Texture::CreateTarget({200, 200});
    list.Quad(detailed.get(), {}, view, {{0, 0}, {1, 1}});
    list.Quad(detailed.get(), Affine::From({5, 5}, 30), {{0, 0}, {1, 1}}, {{0, 0}, {0.13f, 0.05f}});
    ASSERT_EQ(Batches().size(), 2u);
    EXPECT_FALSE(Batches()[0].mipmapped);
    EXPECT_TRUE(Batches()[1].mipmapped);
}

TEST_F(DrawListTest, WhatCannotBeSeenCostsNothing) {
    Add(0, small.Moved({20, 0}));
    Add(0, small, {Color::clear});
    list.Fill(Affine::From({5, 5}, 0, {0, 1}), small, {});
    list.Fill(Affine::From({std::nanf(""), 0}), small, {});
    list.PushClip({{5, 5}, {6, 6}});
    Add(0, small);
    EXPECT_TRUE(Batches().empty());

    Add(0, view);
    ASSERT_EQ(Batches().size(), 1u);
    EXPECT_NEAR(Batches()[0].pixels, 100, 0.01);
}

}  // namespace
