#include "engine/render/gl/TextureStorage.h"

#include <GLES2/gl2ext.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/RenderTexture.h"
#include "engine/render/gl/Target.h"

namespace Engine::gl {
namespace {

std::vector<std::weak_ptr<const RenderTexture>> wanted;

/// The rows of the bitmap from first to end, premultiplied by their alpha. Opaque rows stand as they are, and then the
/// bitmap's own pixels are handed out instead of a copy: a sky panorama is 8 MB.
std::span<const Color32> Premultiplied(const Bitmap& bitmap, int first, int end, std::vector<Color32>& scratch) {
    const std::span<const Color32> rows(bitmap.pixels.data() + static_cast<ptrdiff_t>(first) * bitmap.width,
                                        static_cast<std::size_t>(end - first) * bitmap.width);
    if (std::ranges::all_of(rows, [](Color32 pixel) { return pixel.a == 255; })) return rows;
    scratch.assign(rows.begin(), rows.end());
    for (Color32& pixel : scratch) {
        for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
            *channel = static_cast<uint8_t>((*channel * pixel.a + 127) / 255);
        }
    }
    return scratch;
}

/// How a picture lies on the card. One that is read through its smaller levels, as the world's surfaces are, and that
/// is opaque throughout goes in five, six and five bits, as a sky does: half the memory, and within 4 of 255 of its
/// colours, which the filtering between texels and levels blurs further.
Texture::CardFormat FormatFor(const Texture& texture, const Bitmap& bitmap) {
    if (texture.cardFormat != Texture::CardFormat::RGBA8 || texture.filter != Texture::Filter::Trilinear ||
        texture.keepsEightBits)
        return texture.cardFormat;
    const bool opaque = std::ranges::all_of(bitmap.pixels, [](Color32 pixel) { return pixel.a == 255; });
    return opaque ? Texture::CardFormat::RGB565 : Texture::CardFormat::RGBA8;
}

/// What the driver is told of a picture's pixels on the card, and what each of them takes.
struct CardLayout {
    GLint internalFormat;
    GLenum format;
    GLenum type;
    int bytes;
};

CardLayout LayoutOf(Texture::CardFormat format) {
    if (format == Texture::CardFormat::RGB565) return {GL_RGB565, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, 2};
    return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, 4};
}

/// Gives the bound texture a level of that size in the card's format, without pixels.
void MakeLevel(Texture::CardFormat format, int level, int width, int height) {
    const CardLayout layout = LayoutOf(format);
    glTexImage2D(GL_TEXTURE_2D, level, layout.internalFormat, width, height, 0, layout.format, layout.type, nullptr);
}

/// Puts rows of pixels into a level of the bound texture from row `first` on, packed as the card keeps them.
void UploadRows(Texture::CardFormat format, int level, int first, int width, std::span<const Color32> pixels) {
    const int rows = static_cast<int>(pixels.size() / width);
    if (format == Texture::CardFormat::RGBA8) {
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, first, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return;
    }
    // Packed a band at a time, so that a sky is never held twice over.
    constexpr int bandPixels = 1 << 16;
    const int bandRows = std::max(bandPixels / width, 1);
    const auto nearest = [](uint8_t channel, int most) { return (channel * most + 127) / 255; };
    std::vector<uint16_t> packed;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
    for (int row = 0; row < rows; row += bandRows) {
        const int count = std::min(bandRows, rows - row);
        const auto band =
            pixels.subspan(static_cast<std::size_t>(row) * width, static_cast<std::size_t>(count) * width);
        packed.resize(band.size());
        std::ranges::transform(band, packed.begin(), [&](Color32 pixel) {
            return static_cast<uint16_t>(nearest(pixel.r, 31) << 11 | nearest(pixel.g, 63) << 5 | nearest(pixel.b, 31));
        });
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, first + row, width, count, GL_RGB, GL_UNSIGNED_SHORT_5_6_5,
                        packed.data());
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

/// The smaller levels of a picture, each pixel the mean of two by two of the level before, down to a single pixel. The
/// software driver would make them with code that it prepares at the first picture of each kind, a tenth of a second
/// in every start of the game, and keeps nowhere.
void UploadSmallerLevels(Texture::CardFormat format, std::span<const Color32> pixels, int width, int height) {
    std::vector<Color32> kept;
    for (int level = 1; width > 1 || height > 1; ++level) {
        const int smallerWidth = std::max(width / 2, 1);
        const int smallerHeight = std::max(height / 2, 1);
        std::vector<Color32> smaller(static_cast<std::size_t>(smallerWidth) * smallerHeight);
        for (int y = 0; y < smallerHeight; ++y) {
            const Color32* below = &pixels[static_cast<std::size_t>(std::min(2 * y, height - 1)) * width];
            const Color32* above = &pixels[static_cast<std::size_t>(std::min(2 * y + 1, height - 1)) * width];
            for (int x = 0; x < smallerWidth; ++x) {
                const int left = std::min(2 * x, width - 1);
                const int right = std::min(2 * x + 1, width - 1);
                const auto mean = [&](uint8_t Color32::*channel) {
                    return static_cast<uint8_t>((below[left].*channel + below[right].*channel + above[left].*channel +
                                                 above[right].*channel + 2) /
                                                4);
                };
                smaller[static_cast<std::size_t>(y) * smallerWidth + x] = {mean(&Color32::r), mean(&Color32::g),
                                                                           mean(&Color32::b), mean(&Color32::a)};
            }
        }
        MakeLevel(format, level, smallerWidth, smallerHeight);
        UploadRows(format, level, 0, smallerWidth, smaller);
        kept = std::move(smaller);
        pixels = kept;
        width = smallerWidth;
        height = smallerHeight;
    }
}

}  // namespace

double CardBytes(Vector2Int size, bool mipmapped, Texture::CardFormat format) {
    double bytes = 0.0;
    for (Vector2Int level = size;; level = glm::max(level / 2, 1)) {
        bytes += static_cast<double>(LayoutOf(format).bytes) * level.x * level.y;
        if (!mipmapped || level == Vector2Int(1)) return bytes;
    }
}

MemoryTally& TextureStorage::Tally() {
    static MemoryTally tally("pictures on the card");
    return tally;
}

float MaxAnisotropy() {
    static const float most = [] {
        // The software driver has the extension but reads a slanted picture many times slower with it.
        if (IsSoftware()) return 1.0f;
        GLint count = 0;
        glGetIntegerv(GL_NUM_EXTENSIONS, &count);
        for (GLint i = 0; i < count; ++i) {
            const std::string_view name(reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, i)));
            if (name != "GL_EXT_texture_filter_anisotropic") continue;
            GLfloat value = 1.0f;
            glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &value);
            return std::max(value, 1.0f);
        }
        return 1.0f;
    }();
    return most;
}

GLuint TextureStorage::UpToDate(const Texture& texture) {
    if (!texture.gpu.object) texture.gpu.object = std::make_shared<TextureStorage>();
    TextureStorage& storage = *texture.gpu.object;
    const Vector2Int size = texture.PixelSize();
    const bool trilinear = texture.filter == Texture::Filter::Trilinear;
    // Smaller levels that the card lacks come only with all the pixels.
    const bool resized =
        storage.size != size || storage.askedFormat != texture.cardFormat || (trilinear && !storage.hasLevels);
    int first = resized ? 0 : std::max(texture.firstChangedRow, 0);
    int end = resized ? size.y : std::min(texture.endOfChangedRows, size.y);
    if (first < end) {
        glBindTexture(GL_TEXTURE_2D, storage.object.Name());
        const Bitmap& bitmap = texture.Pixels();
        // Rows that change may make an opaque picture clear in places, or the other way round: it goes up whole.
        const Texture::CardFormat format = FormatFor(texture, bitmap);
        if (resized || format != storage.format) {
            storage.Allocate(texture, format);
            first = 0;
            end = size.y;
        }
        std::vector<Color32> scratch;
        const std::span<const Color32> rows = Premultiplied(bitmap, first, end, scratch);
        UploadRows(storage.format, 0, first, bitmap.width, rows);
        if (storage.hasLevels) {
            const bool whole = first == 0 && end == bitmap.height;
            std::vector<Color32> wholeScratch;
            UploadSmallerLevels(storage.format, whole ? rows : Premultiplied(bitmap, 0, bitmap.height, wholeScratch),
                                bitmap.width, bitmap.height);
        }
        texture.firstChangedRow = texture.endOfChangedRows = 0;
    }
    if (storage.filter != texture.filter || storage.anisoLevel != texture.anisoLevel) {
        glBindTexture(GL_TEXTURE_2D, storage.object.Name());
        Sample(texture);
        storage.filter = texture.filter;
        storage.anisoLevel = texture.anisoLevel;
    }
    texture.TallyPixels();
    texture.LetPixelsGo();
    return storage.object.Name();
}

void TextureStorage::Allocate(const Texture& texture, Texture::CardFormat chosen) {
    size = {texture.Width(), texture.Height()};
    askedFormat = texture.cardFormat;
    format = chosen;
    MakeLevel(format, 0, size.x, size.y);
    Sample(texture);
    filter = texture.filter;
    anisoLevel = texture.anisoLevel;
    hasLevels = texture.filter == Texture::Filter::Trilinear;
    held.Set(CardBytes(size, hasLevels, format));
}

void TextureStorage::Shape(const Texture& texture) {
    MakeLevel(texture.cardFormat, 0, texture.Width(), texture.Height());
    Sample(texture);
}

void TextureStorage::Sample(const Texture& texture) {
    const bool trilinear = texture.filter == Texture::Filter::Trilinear;
    const GLint smoothing = texture.filter == Texture::Filter::Point ? GL_NEAREST : GL_LINEAR;
    SetSampling(trilinear ? GL_LINEAR_MIPMAP_LINEAR : smoothing, smoothing,
                texture.wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    if (MaxAnisotropy() > 1.0f) {
        const float samples =
            trilinear ? std::clamp(static_cast<float>(texture.anisoLevel), 1.0f, MaxAnisotropy()) : 1.0f;
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, samples);
    }
}

GLuint TextureOf(const Texture& texture) {
    const auto* drawn = dynamic_cast<const RenderTexture*>(&texture);
    if (!drawn) return TextureStorage::UpToDate(texture);
    if (drawn->drawOnce) wanted.push_back(drawn->weak_from_this());
    return drawn->Target().ColorTexture();
}

bool DrawWantedTextures() {
    const auto textures = std::exchange(wanted, {});
    for (const auto& weak : textures) {
        const auto texture = weak.lock();
        if (texture && texture->drawOnce) std::exchange(texture->drawOnce, {})(*texture);
    }
    return !textures.empty();
}

void BindTexture(int unit, const Texture& texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, TextureOf(texture));
}

}  // namespace Engine::gl
