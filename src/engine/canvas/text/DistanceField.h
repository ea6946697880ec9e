#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Bitmap.h"

namespace Engine::Font {

/// How much of each pixel a letter covers, 0 to 255, row by row.
struct Coverage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> values;
};

/// The signed distance from each pixel's middle to the letter's contour, in alpha: 128 on the contour, higher inside,
/// 128 more or less for every `spread` pixels, and clamped there. The field is `spread` pixels wider than the coverage
/// on every side, its rows in the coverage's order. The contour is found to a fraction of a pixel from how much the
/// pixels along it are covered, and the way the coverage rises there.
Bitmap DistanceFieldOf(const Coverage& coverage, int spread);

}  // namespace Engine::Font
