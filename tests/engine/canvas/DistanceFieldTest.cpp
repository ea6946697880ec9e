/*
 * Compares distance fields made from pixel coverage with distances worked out by formula. Cover
 * samples a shape into coverage, Font::DistanceFieldOf turns that into a bitmap, and the alpha of
 * each pixel is converted back to pixels and held against the shape's own function. A second test
 * covers input where the contour is far away or does not exist.
 */
#include <cmath>
#include <functional>

#include "engine/canvas/text/DistanceField.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;

constexpr int spread = 8;
// Alpha 128 marks the contour and each pixel inward adds 16, so 160 means 2 pixels inside. At 8
// pixels either way the range of a byte is used up.
constexpr float unitsPerPixel = 128.0f / spread;

/// How much of each pixel lies inside, found on a fine grid within it.
Font::Coverage Cover(int width, int height, const std::function<bool(Vector2)>& inside) {
    constexpr int steps = 16;
    Font::Coverage coverage{width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int count = 0;
            for (int j = 0; j < steps; ++j) {
                for (int i = 0; i < steps; ++i) {
                    // Pixel centres lie at whole coordinates, so the 16 by 16 samples of pixel x
                    // run from x - 0.47 to x + 0.47. With 128 of the 256 samples inside, the
                    // coverage is 127.5, stored as 128.
                    count += inside({x - 0.5f + (i + 0.5f) / steps, y - 0.5f + (j + 0.5f) / steps}) ? 1 : 0;
                }
            }
            coverage.values.push_back(static_cast<std::uint8_t>(std::lround(255.0f * count / (steps * steps))));
        }
    }
    return coverage;
}

// One function serves both sides of the comparison: its sign decides what Cover fills in, its
// value is the distance expected.
struct Shape {
    const char* name;
    /// Positive inside, in the coverage's pixels.
    std::function<float(Vector2)> distance;
};

TEST(DistanceFieldTest, MeasuresToTheContourWithinAFractionOfAPixel) {
    // Lying off the pixel grid, the middle makes contours cross pixels at many different
    // fractions.
    const Vector2 middle{20.3f, 19.6f};
    // Positive inside a box of the given half size, turned by the given angle about the middle.
    const auto box = [&](Vector2 half, float angle) {
        // The half size and angle are copied, since the function outlives the call that made it.
        return [=](Vector2 p) {
            const Vector2 d = p - middle;
            const Vector2 turned{d.x * std::cos(angle) + d.y * std::sin(angle),
                                 d.y * std::cos(angle) - d.x * std::sin(angle)};
            const Vector2 q = glm::abs(turned) - half;
            // For a half size of 9, a point 3 to the right of the middle has q = (-6, -9) and
            // gives 6. A point 12 to the right has q = (3, -9) and gives -3.
            return -(glm::length(glm::max(q, Vector2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f));
        };
    };
    const Shape shapes[] = {
        {"disc", [&](Vector2 p) { return 11.0f - glm::length(p - middle); }},
        {"ring", [&](Vector2 p) { return 3.0f - std::abs(glm::length(p - middle) - 10.0f); }},
        {"square", box({9.0f, 9.0f}, 0.0f)},
        {"slanted bar", box({14.0f, 4.0f}, 0.5f)},
    };
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        const Font::Coverage coverage = Cover(40, 40, [&](Vector2 p) { return shape.distance(p) > 0.0f; });
        const Bitmap field = Font::DistanceFieldOf(coverage, spread);
        ASSERT_EQ(field.width, 40 + 2 * spread);
        ASSERT_EQ(field.height, 40 + 2 * spread);
        float worst = 0.0f, sum = 0.0f;
        int count = 0;
        for (int y = 0; y < field.height; ++y) {
            for (int x = 0; x < field.width; ++x) {
                // The field has a border of the spread on each side, so its pixel (8, 8) is the
                // coverage's (0, 0).
                const float expected = shape.distance(Vector2(x - spread, y - spread));
                // Close to the spread the stored value is clamped and no longer tells the
                // distance.
                if (std::abs(expected) > spread - 1) continue;
                const float error = std::abs((field.At(x, y).a - 128.0f) / unitsPerPixel - expected);
                worst = std::max(worst, error);
                sum += error;
                ++count;
            }
        }
        // Corners are where a pixel's coverage says least about where the contour runs.
        EXPECT_LT(sum / count, 0.1f);
        EXPECT_LT(worst, 0.5f);
    }
}

TEST(DistanceFieldTest, ClampsFarPixelsAndSurvivesNoContour) {
    const Font::Coverage full = Cover(30, 30, [](Vector2) { return true; });
    const Bitmap inside = Font::DistanceFieldOf(full, spread);
    EXPECT_EQ(inside.At(0, 0).a, 0);
    EXPECT_EQ(inside.At(inside.width / 2, inside.height / 2).a, 255);

    const Bitmap empty = Font::DistanceFieldOf(Font::Coverage{3, 2, std::vector<std::uint8_t>(6, 0)}, spread);
    ASSERT_EQ(empty.width, 3 + 2 * spread);
    for (const Color32& pixel : empty.pixels) EXPECT_EQ(pixel.a, 0);
    EXPECT_EQ(Font::DistanceFieldOf(Font::Coverage{}, spread).width, 2 * spread);
}

}  // namespace
