#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/MemoryTally.h"
#include "engine/render/Bitmap.h"
#include "engine/render/GpuCopy.h"

namespace Engine {

class Json;
namespace gl {
class TextureStorage;
}

/// A picture for drawing with. Its pixels are made when they are first needed, and uploaded when first drawn. Pixels
/// that can be made again from the file or recipe are let go once the graphics card has them.
class Texture {
public:
    enum class Wrap { Repeat, Clamp };
    /// How a pixel is read between texels: the nearest one; the four about it; those and the next smaller level's.
    enum class Filter { Point, Bilinear, Trilinear };

    explicit Texture(Bitmap bitmap);
    explicit Texture(std::function<Bitmap()> makeBitmap);
    virtual ~Texture() = default;

    /// As an asset, a texture is an SVG or PNG file, or a recipe; docs/content.md gives the format.
    static std::shared_ptr<Texture> FromPath(std::string_view path);
    static std::shared_ptr<Texture> FromJson(const Json& json);
    static std::shared_ptr<Texture> FromSvg(std::string text, int width = 0, int height = 0);
    static std::shared_ptr<Texture> White();
    /// How many textures there are, of every kind: what a screen leaves behind shows here.
    static int LiveCount() { return Counted::live; }

    virtual int Width() const { return PixelSize().x; }
    virtual int Height() const { return PixelSize().y; }
    /// Made again if they were let go: slow, so look at them before the texture is drawn.
    const Bitmap& Pixels() const;
    /// Whether the pixels are in memory now.
    bool HoldsPixels() const { return holdsPixels; }
    /// The same picture made by its recipe at a fraction of the size, each side divided, for where it covers fewer
    /// pixels; null if its recipe can't be made at another size.
    std::shared_ptr<Texture> Smaller(int divisor) const;
    /// The pixels for changing; they are uploaded again before the next draw, and kept from then on.
    Bitmap& EditPixels();
    /// The same for a change within some rows, which spares uploading the others.
    Bitmap& EditRows(int firstRow, int rowCount);

    /// How its pixels lie on the graphics card: eight bits a channel; or, for an opaque picture whose colours change
    /// slowly, such as a sky, in five, six and five bits for red, green and blue, which take half the memory. Read
    /// between texels, such a picture stays smooth. A trilinear picture that is opaque throughout goes in five, six and
    /// five bits even when it asks for eight, unless it `keepsEightBits`.
    enum class CardFormat { RGBA8, RGB565 };

    std::string name;
    /// Set this before the texture is first drawn.
    Wrap wrap = Wrap::Repeat;
    /// May change at any time: the next draw reads by the new one. A change to trilinear makes and uploads the smaller
    /// levels, and with them all the pixels again.
    Filter filter = Filter::Trilinear;
    /// The most samples that a trilinear texture takes along a slanted view, where the driver can; 1 takes one.
    int anisoLevel = 8;
    /// Set this before the texture is first drawn.
    CardFormat cardFormat = CardFormat::RGBA8;
    /// Kept in eight bits a channel even when opaque, as a picture shown whole on the screen is, where fewer bits could
    /// show as bands. Set this before the texture is first drawn.
    bool keepsEightBits = false;

private:
    friend class gl::TextureStorage;
    friend std::shared_ptr<Texture> PatternTexture(const Json& recipe);

    struct Counted {
        Counted() { ++live; }
        Counted(const Counted& /*other*/) { ++live; }
        Counted& operator=(const Counted& /*other*/) = default;
        ~Counted() { --live; }
        static inline int live = 0;
    };

    /// The size of the pixels, which need not be in memory for it.
    Vector2Int PixelSize() const;
    /// Once uploaded, pixels that the recipe can make again need not stay.
    void LetPixelsGo() const;
    /// Counts what the pixels hold now.
    void TallyPixels() const;

    /// Empty for pixels that were given, or changed since they were made.
    mutable std::function<Bitmap()> makeBitmap;
    /// Tells the size of the pixels that the recipe makes without making them, where it can.
    std::function<Vector2Int()> sizeOfBitmap;
    /// Makes the recipe's pixels at any size, where the recipe can.
    std::function<Bitmap(Vector2Int)> makeBitmapAt;
    mutable Bitmap bitmap;
    mutable bool holdsPixels = false;
    /// The size of the pixels that were let go.
    mutable Vector2Int sizeLetGo{0};
    mutable int firstChangedRow = 0;
    mutable int endOfChangedRows = 0;
    GpuCopy<gl::TextureStorage> gpu;
    Counted counted;
    mutable MemoryTally::Share heldPixels;
};

}  // namespace Engine
