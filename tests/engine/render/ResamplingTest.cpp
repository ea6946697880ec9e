#include <gtest/gtest.h>

#include "engine/render/Resampling.h"

namespace Engine {
namespace {

Bitmap Checker(int side) {
    Bitmap bitmap(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x)
            bitmap.At(x, y) = (x + y) % 2 ? Color32{255, 255, 255, 255} : Color32{0, 0, 0, 255};
    }
    return bitmap;
}

TEST(ResamplingTest, EveryKernelKeepsAFlatPictureFlatAndAveragesFineDetailAway) {
    for (const ResampleKernel kernel : {ResampleKernel::Bilinear, ResampleKernel::Mitchell}) {
        const Bitmap flat = Resampled(Bitmap(7, 5, {40, 120, 200, 255}), {3, 11}, kernel);
        ASSERT_EQ(flat.width, 3);
        ASSERT_EQ(flat.height, 11);
        for (const Color32& pixel : flat.pixels) EXPECT_EQ(pixel, (Color32{40, 120, 200, 255}));

        // A checker of single pixels becomes an even grey at a quarter of its size: every source pixel counts.
        const Bitmap grey = Resampled(Checker(16), {4, 4}, kernel);
        for (const Color32& pixel : grey.pixels) EXPECT_NEAR(pixel.r, 128, 6) << static_cast<int>(kernel);
    }
}

TEST(ResamplingTest, TheCubicRisesMoreSteeplyThanTheStraightLineAndAClearPixelLendsNoColour) {
    // An edge, black to white, made eight times as wide.
    Bitmap edge(2, 1, {0, 0, 0, 255});
    edge.At(1, 0) = {255, 255, 255, 255};
    const Bitmap bilinear = Resampled(edge, {16, 1}, ResampleKernel::Bilinear);
    const Bitmap cubic = Resampled(edge, {16, 1}, ResampleKernel::Mitchell);
    for (int x = 1; x < 16; ++x) EXPECT_GE(bilinear.At(x, 0).r, bilinear.At(x - 1, 0).r) << x;
    EXPECT_EQ(bilinear.At(0, 0).r, 0);
    EXPECT_EQ(bilinear.At(15, 0).r, 255);
    // A little past the middle the cubic is nearer white.
    EXPECT_GT(cubic.At(9, 0).r, bilinear.At(9, 0).r);

    Bitmap halfClear(2, 1, {255, 0, 0, 255});
    halfClear.At(1, 0) = {0, 255, 0, 0};
    const Bitmap blended = Resampled(halfClear, {1, 1}, ResampleKernel::Bilinear);
    EXPECT_EQ(blended.At(0, 0).g, 0) << "the clear pixel's green is not there";
    EXPECT_EQ(blended.At(0, 0).r, 255);
    EXPECT_NEAR(blended.At(0, 0).a, 128, 1);
}

TEST(ResamplingTest, QuantisingKeepsTheEndsAndRoundsToTheLevelsLeft) {
    Bitmap bitmap(4, 1);
    bitmap.pixels = {{0, 255, 128, 255}, {8, 9, 17, 18}, {100, 200, 250, 1}, {127, 136, 119, 60}};
    EXPECT_EQ(Quantised(bitmap, 8).pixels, bitmap.pixels);
    // Four bits leave sixteen levels, 17 apart.
    const Bitmap four = Quantised(bitmap, 4);
    EXPECT_EQ(four.pixels[0], (Color32{0, 255, 136, 255}));
    EXPECT_EQ(four.pixels[1], (Color32{0, 17, 17, 17}));
    EXPECT_EQ(four.pixels[3], (Color32{119, 136, 119, 68}));
    // One bit: black or white; past the ends the bits are held to 1 and 8.
    EXPECT_EQ(Quantised(bitmap, 1).pixels[2], (Color32{0, 255, 255, 0}));
    EXPECT_EQ(Quantised(bitmap, 0).pixels, Quantised(bitmap, 1).pixels);
    EXPECT_EQ(Quantised(bitmap, 12).pixels, bitmap.pixels);
}

}  // namespace
}  // namespace Engine
