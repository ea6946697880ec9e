#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace Engine {

/// Pixels in memory, row by row from the bottom; alpha is not premultiplied.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height, Color32 fill = {0, 0, 0, 0});

    /// Reads a PNG or SVG file. A size of 0 keeps an SVG's own. Throws, naming the file, if it cannot be read or if
    /// the SVG has dashed strokes, which the rasteriser cannot draw the same way twice.
    static Bitmap Load(const std::string& file, int width = 0, int height = 0);
    static Bitmap FromSvg(std::string_view text, int width = 0, int height = 0);
    /// The size that `Load` gives a file without a size. An SVG that states its width and height in pixels is not
    /// drawn for it.
    static Vector2Int SizeOf(const std::string& file);
    /// Asks for the colour at the middle of each pixel, from several threads at once.
    static Bitmap Painted(Vector2Int size, const std::function<Color(Vector2 uv)>& colorAt);
    void SavePng(const std::string& file) const;

    Color32& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Color32& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;
};

}  // namespace Engine
