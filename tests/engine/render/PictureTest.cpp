#include <gtest/gtest.h>

#include "engine/render/Picture.h"

namespace {

TEST(PictureTest, AHalvedPictureTakesTheMeanOfEachTwoByTwoAndItsOddEdgesAlone) {
    Picture picture({3, 3});
    const std::uint8_t reds[3][3] = {{0, 10, 200}, {20, 31, 100}, {40, 50, 255}};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) picture.At(x, y) = {reds[y][x], 0, static_cast<std::uint8_t>(x * 100), 255};

    const Picture half = picture.Halved();
    ASSERT_EQ(half.size, (PixelSize{2, 2}));
    const Pixel wanted[2][2] = {{{15, 0, 50, 255}, {150, 0, 200, 255}}, {{45, 0, 50, 255}, {255, 0, 200, 255}}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) EXPECT_EQ(half.At(x, y), wanted[y][x]) << x << ", " << y;
    // A few rows at a time give the same, the last ones as many as there are.
    const Picture last = picture.Halved(1, 5);
    ASSERT_EQ(last.size, (PixelSize{2, 1}));
    EXPECT_EQ(last.At(1, 0), wanted[1][1]);
}

}  // namespace
