/*
 * Resizes pictures in two passes, one along rows and one along columns, and rounds channels to
 * fewer levels. For each side `Taps` works out once which source pixels feed each new pixel, and
 * `Pass` applies those weights to every line. Between the passes pixels stay as floats multiplied
 * by their alpha, and are divided by it again only when the result is written.
 */
#include "engine/render/Resampling.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace Engine {
namespace {

/// The kernel's weight at a distance in pixels of the destination's spacing.
float Weight(ResampleKernel kernel, float distance) {
    // The two Mitchell pieces meet at a distance of 1, where both give about 0.056. The weight is
    // about 0.889 at 0 and falls below zero further out, about -0.035 at 1.5, which is why results
    // can leave the range 0 to 1.
    const float x = std::abs(distance);
    if (kernel == ResampleKernel::Bilinear) return std::max(1.0f - x, 0.0f);
    constexpr float b = 1.0f / 3.0f;
    constexpr float c = 1.0f / 3.0f;
    if (x < 1.0f) {
        return ((12 - 9 * b - 6 * c) * x * x * x + (-18 + 12 * b + 6 * c) * x * x + (6 - 2 * b)) / 6.0f;
    }
    if (x < 2.0f) {
        return ((-b - 6 * c) * x * x * x + (6 * b + 30 * c) * x * x + (-12 * b - 48 * c) * x + (8 * b + 24 * c)) / 6.0f;
    }
    return 0.0f;
}

float Reach(ResampleKernel kernel) {
    return kernel == ResampleKernel::Bilinear ? 1.0f : 2.0f;
}

struct Tap {
    int from = 0;
    std::vector<float> weights;
};

/// For each destination pixel along one side, the source pixels it reads and their weights, which sum to 1.
std::vector<Tap> Taps(int sourceLength, int length, ResampleKernel kernel) {
    // With 8 source pixels to 4 and the bilinear kernel, the step is 2 and so is the reach. Pixel
    // 0 has its centre at 0.5 and reads -1 to 2 with weights 0.25, 0.75, 0.75 and 0.25, which
    // become 0.125, 0.375, 0.375 and 0.125. When enlarging, `widen` stays at 1 so that the kernel
    // never gets narrower than its own reach.
    const float step = static_cast<float>(sourceLength) / static_cast<float>(length);
    const float widen = std::max(step, 1.0f);
    const float reach = Reach(kernel) * widen;
    std::vector<Tap> taps(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i) {
        const float centre = (static_cast<float>(i) + 0.5f) * step - 0.5f;
        // Pixels exactly at the reach are left out, as their weight is zero. The range may run
        // past either end of the source; `Pass` deals with that.
        const int first = static_cast<int>(std::floor(centre - reach)) + 1;
        const int last = static_cast<int>(std::ceil(centre + reach)) - 1;
        Tap& tap = taps[static_cast<std::size_t>(i)];
        tap.from = first;
        float sum = 0.0f;
        for (int s = first; s <= last; ++s) {
            const float weight = Weight(kernel, (static_cast<float>(s) - centre) / widen);
            tap.weights.push_back(weight);
            sum += weight;
        }
        if (sum != 0.0f) {
            for (float& weight : tap.weights) weight /= sum;
        }
    }
    return taps;
}

using Pixel = std::array<float, 4>;  // colour times alpha, then alpha; 0 to 1

/// One pass along rows or columns; `along` picks the source pixel of a position along the pass and one across it.
template <class Read>
std::vector<Pixel> Pass(const std::vector<Tap>& taps, int across, int sourceLength, const Read& read) {
    std::vector<Pixel> out(taps.size() * static_cast<std::size_t>(across));
    for (int a = 0; a < across; ++a) {
        for (std::size_t i = 0; i < taps.size(); ++i) {
            Pixel sum{};
            const Tap& tap = taps[i];
            for (std::size_t k = 0; k < tap.weights.size(); ++k) {
                // Positions beyond an edge read the edge pixel again, so the weights still sum to
                // 1 there.
                const int s = std::clamp(tap.from + static_cast<int>(k), 0, sourceLength - 1);
                const Pixel& pixel = read(s, a);
                for (int channel = 0; channel < 4; ++channel) sum[channel] += pixel[channel] * tap.weights[k];
            }
            // The output holds one run of new pixels after another, one run for each line across.
            out[static_cast<std::size_t>(a) * taps.size() + i] = sum;
        }
    }
    return out;
}

}  // namespace

Bitmap Resampled(const Bitmap& source, Vector2Int size, ResampleKernel kernel) {
    size = glm::max(size, 1);
    // An empty source has no edge pixel for `Pass` to fall back on.
    if (source.width < 1 || source.height < 1) return Bitmap(size.x, size.y);
    std::vector<Pixel> pixels(source.pixels.size());
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const Color32 c = source.pixels[i];
        const float alpha = static_cast<float>(c.a) / 255.0f;
        pixels[i] = {c.r / 255.0f * alpha, c.g / 255.0f * alpha, c.b / 255.0f * alpha, alpha};
    }
    // Across first: rows of the new width, one a source row.
    const std::vector<Tap> acrossTaps = Taps(source.width, size.x, kernel);
    const std::vector<Pixel> wide = Pass(acrossTaps, source.height, source.width, [&](int x, int y) -> const Pixel& {
        return pixels[static_cast<std::size_t>(y) * source.width + x];
    });
    // Then up: columns of the new height, one a new column, stored column by column.
    const std::vector<Tap> upTaps = Taps(source.height, size.y, kernel);
    const std::vector<Pixel> both = Pass(upTaps, size.x, source.height, [&](int y, int x) -> const Pixel& {
        return wide[static_cast<std::size_t>(y) * size.x + x];
    });
    Bitmap result(size.x, size.y);
    const auto byte = [](float value) {
        return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
    };
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // The second pass ran along y, so its output is indexed by column first.
            const Pixel& p = both[static_cast<std::size_t>(x) * size.y + y];
            const float alpha = std::clamp(p[3], 0.0f, 1.0f);
            // Undoes the multiplication by alpha: red 1 at alpha 0.5 was carried as 0.5, and times
            // 2 is 1 again. Alpha is clamped first because the cubic can push it out of range, and
            // zero alpha gives black instead of a division by zero.
            const float keep = alpha > 0.0f ? 1.0f / alpha : 0.0f;
            result.At(x, y) = {byte(p[0] * keep), byte(p[1] * keep), byte(p[2] * keep), byte(alpha)};
        }
    }
    return result;
}

Bitmap Quantised(Bitmap bitmap, int bits) {
    bits = std::clamp(bits, 1, 8);
    if (bits == 8) return bitmap;
    // The number of steps, one less than the number of levels. With 2 bits there are 3 steps, so
    // 100 lies at 1.18, rounds to 1 and comes back as 85; 0 and 255 stay as they are.
    const float levels = static_cast<float>((1 << bits) - 1);
    for (Color32& pixel : bitmap.pixels) {
        for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b, &pixel.a}) {
            const float level = std::round(static_cast<float>(*channel) / 255.0f * levels);
            *channel = static_cast<uint8_t>(std::lround(level / levels * 255.0f));
        }
    }
    return bitmap;
}

}  // namespace Engine
