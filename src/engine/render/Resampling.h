#pragma once

#include "engine/render/Bitmap.h"

namespace Engine {

/// How a resampled pixel weighs the pixels about it: a straight fall to nothing one pixel away, or the cubic of
/// Mitchell and Netravali (B = C = 1/3), which reaches two pixels, keeps edges sharper and rings a little.
enum class ResampleKernel { Bilinear, Mitchell };

/// The picture at another size. On the way down the kernel widens with the step, so that every source pixel counts.
/// Colours are weighed by their alpha, so that a clear pixel lends no colour to its neighbours.
Bitmap Resampled(const Bitmap& source, Vector2Int size, ResampleKernel kernel);

/// Each channel kept to so many bits, 1 to 8, rounded to the nearest level that remains: the banding of a picture
/// stored small.
Bitmap Quantised(Bitmap bitmap, int bits);

}  // namespace Engine
