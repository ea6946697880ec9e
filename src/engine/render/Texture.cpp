/*
 * Turns files and JSON recipes into textures whose pixels are made late. A factory stores a
 * function that makes the bitmap; `Pixels` runs it when needed, `LetPixelsGo` drops the result,
 * and the next call runs it again. Editing discards the function, so from then on the pixels in
 * memory are the only copy and stay there. Each change in what is held is passed to a shared
 * memory tally.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/core/Format.h"
#include "engine/render/Portrait.h"
#include "engine/render/Resampling.h"
#include "engine/render/pattern/Pattern.h"

namespace Engine {
namespace {

/// A picture file or SVG text, in other colours or at another size.
struct Drawing {
    void Describe(Fields& fields) { fields("file", file)("svg", svg)("size", size)("recolor", recolor); }

    std::string file;
    std::string svg;
    Vector2Int size{0};
    std::map<std::string, std::string> recolor;
};

/// Swaps "#RRGGBB" colours, all in one pass so that one swap does not feed another.
std::string Recolored(std::string svg, const std::map<std::string, std::string>& swaps) {
    constexpr size_t digits = 6;
    // The search resumes after the '#' just handled, so a colour put in is not matched again. With
    // FF0000 to 00FF00 and 00FF00 to 0000FF, "#FF0000" ends as "#00FF00". Keys are the six digits
    // without the '#', and must match in case.
    for (size_t at = svg.find('#'); at != std::string::npos; at = svg.find('#', at + 1)) {
        const auto swap = swaps.find(svg.substr(at + 1, digits));
        if (swap != swaps.end()) svg.replace(at + 1, digits, swap->second);
    }
    return svg;
}

std::shared_ptr<Texture> FromDrawing(const Json& json) {
    Drawing drawing = ValueOf<Drawing>(json);
    // Text given as "svg" wins over "file".
    const auto svg = drawing.svg.empty() ? Assets::ReadFile(drawing.file + ".svg") : drawing.svg;
    if (!svg) json.Fail("expected \"pattern\", \"model\", \"svg\", or the path of an SVG as \"file\"");
    return Texture::FromSvg(Recolored(*svg, drawing.recolor), drawing.size.x, drawing.size.y);
}

/// Another texture's picture at another size, and with fewer levels a channel.
struct Resampling {
    void Describe(Fields& fields) { fields("resample", source)("size", size)("kernel", kernel)("bits", bits); }

    Asset<Texture> source;
    Vector2Int size{0};
    ResampleKernel kernel = ResampleKernel::Mitchell;
    int bits = 8;
};

std::shared_ptr<Texture> FromResampling(const Json& json) {
    const Resampling resampling = ValueOf<Resampling>(json);
    if (!resampling.source) json.Fail("expected a texture to resample as \"resample\"");
    if (resampling.size.x < 1 || resampling.size.y < 1) json.Fail("expected a \"size\" of at least one pixel each way");
    if (resampling.bits < 1 || resampling.bits > 8) json.Fail("expected \"bits\" from 1 to 8");
    // The recipe is checked above, but the work waits until the pixels are needed. The closure has
    // its own copy of the settings, with its handle to the source texture.
    return std::make_shared<Texture>([resampling] {
        return Quantised(Resampled(resampling.source->Pixels(), resampling.size, resampling.kernel), resampling.bits);
    });
}

MemoryTally& PixelsTally() {
    static MemoryTally tally("pictures' pixels");
    return tally;
}

}  // namespace

// Given pixels have no recipe, so `LetPixelsGo` leaves them in place.
Texture::Texture(Bitmap bitmap) : bitmap(std::move(bitmap)), holdsPixels(true), heldPixels(PixelsTally()) {
    TallyPixels();
}

Texture::Texture(std::function<Bitmap()> makeBitmap) : makeBitmap(std::move(makeBitmap)), heldPixels(PixelsTally()) {}

std::shared_ptr<Texture> Texture::FromPath(std::string_view path) {
    // When both files exist the SVG is used.
    for (const char* ending : {"svg", "png"}) {
        const std::string file = fmt::format("{}.{}", path, ending);
        if (!Assets::FileExists(file)) continue;
        auto texture = std::make_shared<Texture>([file = Assets::FullPath(file)] { return Bitmap::Load(file); });
        texture->sizeOfBitmap = [file = Assets::FullPath(file)] { return Bitmap::SizeOf(file); };
        texture->name = path;
        return texture;
    }
    return nullptr;
}

std::shared_ptr<Texture> Texture::FromJson(const Json& json) {
    // The makers get the recipe without these two keys, which are read from the full JSON below.
    Json recipe = json;
    for (const char* key : {"wrap", "filter"}) {
        if (json.Has(key)) recipe.Remove(key);
    }
    // The first key found decides, so "pattern" wins over "model", and "model" over "resample";
    // anything else is taken as a drawing.
    auto texture = json.Has("pattern")    ? PatternTexture(recipe)
                   : json.Has("model")    ? Portrait::FromJson(recipe)
                   : json.Has("resample") ? FromResampling(recipe)
                                          : FromDrawing(recipe);
    texture->name = json.Place();
    // What the maker set serves as the default, so a recipe without the key keeps it.
    texture->wrap = ValueOf(json["wrap"], texture->wrap);
    texture->filter = ValueOf(json["filter"], texture->filter);
    return texture;
}

std::shared_ptr<Texture> Texture::FromSvg(std::string text, int width, int height) {
    return std::make_shared<Texture>([=, text = std::move(text)] { return Bitmap::FromSvg(text, width, height); });
}

std::shared_ptr<Texture> Texture::White() {
    static const auto white = std::make_shared<Texture>(Bitmap(1, 1, Color32::From(Color::white)));
    return white;
}

const Bitmap& Texture::Pixels() const {
    if (!holdsPixels && makeBitmap) {
        bitmap = makeBitmap();
        TallyPixels();
    }
    holdsPixels = true;
    return bitmap;
}

Vector2Int Texture::PixelSize() const {
    // A zero size means that none is known yet. The size can come from pixels let go earlier or
    // from an earlier call to `sizeOfBitmap`, whose answer the next line stores so that it is
    // asked only once.
    if (!holdsPixels && sizeLetGo != Vector2Int(0)) return sizeLetGo;
    // A screen that lays itself out by a picture's size would otherwise have it read whole, and held until drawn.
    if (!holdsPixels && makeBitmap && sizeOfBitmap) return sizeLetGo = sizeOfBitmap();
    return {Pixels().width, Pixels().height};
}

void Texture::LetPixelsGo() const {
    // Pixels without a recipe could not be brought back. An empty bitmap is left too, as its zero
    // size would read as unknown.
    if (!makeBitmap || !holdsPixels || bitmap.pixels.empty()) return;
    // The size has to be noted before the bitmap is cleared.
    sizeLetGo = {bitmap.width, bitmap.height};
    bitmap = {};
    holdsPixels = false;
    TallyPixels();
}

void Texture::TallyPixels() const {
    heldPixels.Set(BytesOf(bitmap.pixels));
}

std::shared_ptr<Texture> Texture::Smaller(int divisor) const {
    if (!makeBitmapAt || divisor < 1) return nullptr;
    // Whole-number division, with at least one pixel each way: 256 by 100 over 8 gives 32 by 12,
    // and 256 by 4 gives 32 by 1.
    const Vector2Int size = glm::max(PixelSize() / divisor, 1);
    auto smaller = std::make_shared<Texture>([makeAt = makeBitmapAt, size] { return makeAt(size); });
    smaller->sizeOfBitmap = [size] { return size; };
    // Passed on so that the smaller texture can itself be asked for a smaller one; its divisor
    // then counts from the reduced size.
    smaller->makeBitmapAt = makeBitmapAt;
    smaller->name = fmt::format("{} at {}x{}", name, size.x, size.y);
    smaller->wrap = wrap;
    smaller->filter = filter;
    smaller->anisoLevel = anisoLevel;
    smaller->cardFormat = cardFormat;
    smaller->keepsEightBits = keepsEightBits;
    return smaller;
}

Bitmap& Texture::EditPixels() {
    return EditRows(0, Pixels().height);
}

Bitmap& Texture::EditRows(int firstRow, int rowCount) {
    // This must come before the recipe is dropped, or pixels that had been let go would be lost.
    Pixels();
    // The recipe would undo the change.
    makeBitmap = {};
    makeBitmapAt = {};
    // Equal bounds mean that no change is waiting, so the old start is ignored. Otherwise one
    // range grows to cover both: rows 10 to 14 and then 30 to 31 give 10 up to but not including
    // 32, with the untouched rows between.
    firstChangedRow = firstChangedRow == endOfChangedRows ? firstRow : std::min(firstChangedRow, firstRow);
    endOfChangedRows = std::max(endOfChangedRows, firstRow + rowCount);
    return bitmap;
}

}  // namespace Engine
