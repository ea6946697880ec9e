#include "engine/canvas/paint/Atlas.h"

#include <algorithm>
#include <bit>
#include <map>
#include <unordered_map>
#include <utility>

#include "engine/canvas/text/Font.h"

namespace Engine::Atlas {
namespace {

/// A row of pictures of about one height.
struct Shelf {
    int y = 0;
    int height = 0;
    int used = 0;
};

struct Contents {
    std::vector<Shelf> shelves;
    std::unordered_map<char32_t, LetterPlace> letters;
    std::map<std::pair<std::string, int>, Rect> pictures;
    std::vector<Patch> patches;
};

Contents contents;
int generation = 0;
Vector2Int size = smallestSize;

/// The next size when the atlas is full: taller until it is square, then larger each way.
Vector2Int Grown(Vector2Int current) {
    if (current.y < current.x) return {current.x, current.y * 2};
    return glm::min(current * 2, largestSide);
}

/// A picture goes on the lowest shelf that takes it with little room to spare above it, or else on a new shelf. Once
/// there is no room for a new one, any shelf with room along it will do, or the last one made taller, before the atlas
/// starts afresh.
Vector2Int Allocate(Vector2Int picture) {
    constexpr int heightStep = 8;
    const int height = (picture.y + heightStep - 1) / heightStep * heightStep;
    Shelf* lowest = nullptr;
    for (Shelf& shelf : contents.shelves) {
        if (shelf.height >= height && shelf.used + picture.x <= size.x && (!lowest || shelf.height < lowest->height))
            lowest = &shelf;
    }
    const bool snug = lowest && lowest->height * 4 <= height * 5;
    int y = contents.shelves.empty() ? 0 : contents.shelves.back().y + contents.shelves.back().height;
    const bool roomBelow = y + height <= size.y;
    if (!lowest && !roomBelow && !contents.shelves.empty()) {
        Shelf& last = contents.shelves.back();
        if (last.used + picture.x <= size.x && last.y + height <= size.y) {
            last.height = std::max(last.height, height);
            lowest = &last;
        }
    }
    if (lowest && (snug || !roomBelow)) return {std::exchange(lowest->used, lowest->used + picture.x), lowest->y};
    if (!roomBelow) {
        size = Grown(size);
        contents = {};
        ++generation;
        y = 0;
    }
    contents.shelves.push_back({y, height, picture.x});
    return {0, y};
}

Vector4 Premultiplied(Color32 pixel) {
    const Color color = pixel.ToColor();
    return Vector4(color.r, color.g, color.b, 1.0f) * color.a;
}

/// The mean of the pixels in an area, each by how much of it lies inside.
Vector4 MeanOf(const Bitmap& bitmap, Vector2 min, Vector2 max) {
    Vector4 sum;
    const Vector2Int end = glm::min(Vector2Int(glm::ceil(max)), Vector2Int(bitmap.width, bitmap.height));
    for (int y = static_cast<int>(min.y); y < end.y; ++y) {
        for (int x = static_cast<int>(min.x); x < end.x; ++x) {
            const Vector2 covered = glm::min(Vector2(x + 1, y + 1), max) - glm::max(Vector2(x, y), min);
            sum += Premultiplied(bitmap.At(x, y)) * covered.x * covered.y;
        }
    }
    return sum / ((max.x - min.x) * (max.y - min.y));
}

/// Stores a bitmap, reduced to at most `longestSide`. Its edge is repeated once around it, to keep the neighbours out.
Rect Store(const Bitmap& bitmap, int longestSide) {
    if (bitmap.pixels.empty()) return {};
    const Vector2 full(bitmap.width, bitmap.height);
    const float scale = std::min(1.0f, static_cast<float>(longestSide) / std::max(full.x, full.y));
    const Vector2Int size = glm::max(Vector2Int(glm::round(full * scale)), 1);
    const Vector2 step = full / Vector2(size);

    Bitmap framed(size.x + 2, size.y + 2);
    for (int y = 0; y < framed.height; ++y) {
        for (int x = 0; x < framed.width; ++x) {
            const Vector2 min = Vector2(glm::clamp(Vector2Int(x - 1, y - 1), Vector2Int(0), size - 1)) * step;
            const Vector4 mean = MeanOf(bitmap, min, min + step);
            framed.At(x, y) = Color32::From({mean.x, mean.y, mean.z, mean.w});
        }
    }
    const Vector2Int corner = Allocate(size + 2);
    contents.patches.push_back({corner, std::move(framed)});
    return Rect::Between(Vector2(corner + 1) / Vector2(Atlas::size), Vector2(corner + 1 + size) / Vector2(Atlas::size));
}

}  // namespace

Vector2Int Size() {
    return size;
}

int Generation() {
    return generation;
}

int RoundUpSize(float pixels) {
    const auto needed = static_cast<unsigned>(Math::Clamp(Math::CeilToInt(pixels), 16, largestSide));
    const unsigned power = std::bit_ceil(needed);
    return static_cast<int>(needed <= power * 3 / 4 ? power * 3 / 4 : power);
}

const LetterPlace& Letter(char32_t character) {
    if (const auto found = contents.letters.find(character); found != contents.letters.end()) return found->second;
    const Font::DistanceField field = Font::RenderLetter(character);
    const Rect uv = Store(field.bitmap, largestPicture);
    const Vector2 farCorner = field.corner + Vector2Int(field.bitmap.width, field.bitmap.height);
    const float em = Font::fieldPixelsPerEm;
    return contents.letters[character] = {uv, Rect::Between(Vector2(field.corner) / em, farCorner / em)};
}

Rect Pictogram(char32_t character, float pixels) {
    constexpr float finest = 192.0f;  // The font has no more.
    return Picture(std::to_string(character), RoundUpSize(std::min(pixels, finest)),
                   [character] { return Font::RenderPictogram(character); });
}

Rect Picture(const std::string& name, int size, const std::function<Bitmap()>& make) {
    if (const auto found = contents.pictures.find({name, size}); found != contents.pictures.end()) return found->second;
    const Rect uv = Store(make(), size);
    return contents.pictures[{name, size}] = uv;
}

float UsedShare() {
    float used = 0.0f;
    for (const Shelf& shelf : contents.shelves)
        used += static_cast<float>(shelf.used) * static_cast<float>(shelf.height);
    return used / (static_cast<float>(size.x) * static_cast<float>(size.y));
}

std::vector<Patch> TakePatches() {
    return std::exchange(contents.patches, {});
}

}  // namespace Engine::Atlas
