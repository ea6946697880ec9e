#include "engine/canvas/text/DistanceField.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Engine::Font {
namespace {

/// The nearest point of the contour found so far, and the square of the distance to it.
struct Nearest {
    Vector2 point{0.0f};
    float squared = std::numeric_limits<float>::infinity();
};

class Field {
public:
    Field(const Coverage& coverage, int spread)
        : coverage(coverage),
          spread(spread),
          width(coverage.width + 2 * spread),
          height(coverage.height + 2 * spread),
          nearest(static_cast<std::size_t>(width) * height) {}

    Bitmap Make() {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) SeedContour(x, y);
        }
        Sweep();
        Bitmap field(width, height, {255, 255, 255, 0});
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const float distance = std::sqrt(At(x, y).squared) * (Covered(x, y) >= 0.5f ? 1.0f : -1.0f);
                const float value = 128.0f + distance * 128.0f / static_cast<float>(spread);
                field.At(x, y).a = static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f)));
            }
        }
        return field;
    }

private:
    /// In the field's pixels; nothing is covered outside the coverage.
    float Covered(int x, int y) const {
        x -= spread;
        y -= spread;
        if (x < 0 || y < 0 || x >= coverage.width || y >= coverage.height) return 0.0f;
        return coverage.values[static_cast<std::size_t>(y) * coverage.width + x] / 255.0f;
    }

    Nearest& At(int x, int y) { return nearest[static_cast<std::size_t>(y) * width + x]; }

    /// A pixel that is partly covered, or a full or empty one beside its opposite, holds a piece of the contour: a
    /// line across the way the coverage rises, placed so that it would cut off as much of the pixel as is covered.
    void SeedContour(int x, int y) {
        const float covered = Covered(x, y);
        if (covered == 0.0f || covered == 1.0f) {
            const float opposite = 1.0f - covered;
            if (Covered(x - 1, y) != opposite && Covered(x + 1, y) != opposite && Covered(x, y - 1) != opposite &&
                Covered(x, y + 1) != opposite)
                return;
        }
        constexpr float side = 1.41421356f;
        const Vector2 rise{Covered(x + 1, y - 1) + side * Covered(x + 1, y) + Covered(x + 1, y + 1) -
                               Covered(x - 1, y - 1) - side * Covered(x - 1, y) - Covered(x - 1, y + 1),
                           Covered(x - 1, y + 1) + side * Covered(x, y + 1) + Covered(x + 1, y + 1) -
                               Covered(x - 1, y - 1) - side * Covered(x, y - 1) - Covered(x + 1, y - 1)};
        const float length = glm::length(rise);
        Vector2 normal{0.0f};
        float offset = 0.5f - covered;  // towards the inside
        if (length > 1e-6f) {
            normal = rise / length;
            offset = OffsetToContour(normal, covered);
        }
        At(x, y) = {Vector2(x, y) + normal * offset, offset * offset};
    }

    /// How far the middle of a pixel lies outside a straight contour that covers the given share of it, for a
    /// contour whose normal is `normal`.
    static float OffsetToContour(Vector2 normal, float covered) {
        float along = std::abs(normal.x);
        float across = std::abs(normal.y);
        if (along < across) std::swap(along, across);
        if (across < 1e-6f) return 0.5f - covered;
        // Past this share the contour no longer cuts a corner off the pixel but crosses it.
        const float corner = 0.5f * across / along;
        if (covered < corner) return 0.5f * (along + across) - std::sqrt(2.0f * along * across * covered);
        if (covered < 1.0f - corner) return (0.5f - covered) * along;
        return -0.5f * (along + across) + std::sqrt(2.0f * along * across * (1.0f - covered));
    }

    void Offer(int x, int y, int fromX, int fromY) {
        if (fromX < 0 || fromY < 0 || fromX >= width || fromY >= height) return;
        const Nearest& from = At(fromX, fromY);
        if (std::isinf(from.squared)) return;
        const Vector2 away = Vector2(x, y) - from.point;
        const float squared = glm::dot(away, away);
        if (squared < At(x, y).squared) At(x, y) = {from.point, squared};
    }

    /// Hands each pixel's nearest piece of contour on to its neighbours, down the field and back up.
    void Sweep() {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                Offer(x, y, x - 1, y);
                Offer(x, y, x - 1, y - 1);
                Offer(x, y, x, y - 1);
                Offer(x, y, x + 1, y - 1);
            }
            for (int x = width - 1; x >= 0; --x) Offer(x, y, x + 1, y);
        }
        for (int y = height - 1; y >= 0; --y) {
            for (int x = width - 1; x >= 0; --x) {
                Offer(x, y, x + 1, y);
                Offer(x, y, x + 1, y + 1);
                Offer(x, y, x, y + 1);
                Offer(x, y, x - 1, y + 1);
            }
            for (int x = 0; x < width; ++x) Offer(x, y, x - 1, y);
        }
    }

    const Coverage& coverage;
    int spread;
    int width;
    int height;
    std::vector<Nearest> nearest;
};

}  // namespace

Bitmap DistanceFieldOf(const Coverage& coverage, int spread) {
    return Field(coverage, spread).Make();
}

}  // namespace Engine::Font
