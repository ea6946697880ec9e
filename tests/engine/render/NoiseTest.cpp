/*
 * Noise asked about ordinary, huge, infinite and NaN points must answer from 0 to 1, ends
 * included; a NaN answer fails too, as it compares false with both bounds.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/render/Noise.h"

namespace Engine {
namespace {

TEST(NoiseTest, StaysWithinItsRangeWhateverPointItIsAskedAbout) {
    // Beyond even an unsigned 64-bit integer, about 1.8e19, so converting it straight to one is
    // undefined.
    constexpr float huge = 9.2e19f;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    for (const Vector3& point : {Vector3(0.3f, -2.7f, 5.5f), Vector3(0.0f, 0.0f, huge), Vector3(-huge, huge, -huge),
                                 Vector3(nan, 1.0f, infinity), Vector3(1.0f, -infinity, nan)}) {
        const float smooth = Noise::Smooth(point);
        EXPECT_GE(smooth, 0.0f);
        EXPECT_LE(smooth, 1.0f);
        // Only x and y go in, so the second point is plain zero here.
        const float tiling = Noise::Tiling({point.x, point.y}, 4, 3, 7);
        EXPECT_GE(tiling, 0.0f);
        EXPECT_LE(tiling, 1.0f);
    }
}

}  // namespace
}  // namespace Engine
