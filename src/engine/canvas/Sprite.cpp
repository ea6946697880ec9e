/*
 * Turns a path, JSON or a texture into a sprite, and draws sprites as pictures on a canvas mesh.
 * `FromPath` picks the kind by its prefix and falls back on files. `Draw` asks the virtual
 * `PictureFor` for a picture that suits the size on the screen, then gives it to the mesh.
 * Pictograms and the smaller file pictures live in the atlas, while larger ones get a texture that
 * the sprite itself holds only weakly.
 */
#include "engine/canvas/Sprite.h"

#include "engine/canvas/Plate.h"
#include "engine/canvas/paint/Atlas.h"
#include "engine/canvas/paint/CanvasMesh.h"
#include "engine/canvas/text/Font.h"
#include "engine/canvas/text/Utf8.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

class PictogramSprite final : public Sprite {
public:
    explicit PictogramSprite(char32_t character) : character(character) {}

    [[nodiscard]] Vector2 Size() const override { return Vector2(128.0f); }
    [[nodiscard]] Picture PictureFor(float pixels) const override { return {Atlas::Pictogram(character, pixels), {}}; }

private:
    char32_t character;
};

class TextureSprite final : public Sprite {
public:
    explicit TextureSprite(Asset<Texture> texture) : texture(std::move(texture)) {}

    [[nodiscard]] Vector2 Size() const override { return {texture->Width(), texture->Height()}; }
    [[nodiscard]] Picture PictureFor(float /*pixels*/) const override { return {.texture = texture}; }

private:
    Asset<Texture> texture;
};

class FileSprite final : public Sprite {
public:
    explicit FileSprite(std::string file) : file(std::move(file)) {}

    [[nodiscard]] Vector2 Size() const override {
        // The file is asked for its size on the first call alone; later calls use the kept value.
        if (!size) size = Vector2(Bitmap::SizeOf(file));
        return *size;
    }

    [[nodiscard]] Picture PictureFor(float pixels) const override {
        // The rounded side is what the atlas is asked for, so sizes that round to the same side
        // ask for the same picture.
        const int side = Atlas::RoundUpSize(pixels);
        if (side <= Atlas::largestPicture) return {Atlas::Picture(file, side, [&] { return Render(side); }), {}};
        Asset<Texture> held = large.lock();
        // `largeSide` means something only while the texture lives, hence both tests. A live one
        // also serves smaller sizes: one made for 2048 is returned for 1500 too, while a larger
        // side makes a new one.
        if (!held || side > largeSide) {
            largeSide = side;
            // Drawn again from the file if ever wanted, so that its pixels go once the graphics card has them.
            held = std::make_shared<Texture>(
                [file = file, scaled = ScaledTo(side)] { return Bitmap::Load(file, scaled.x, scaled.y); });
            held->wrap = Texture::Wrap::Clamp;
            held->keepsEightBits = true;
            large = held;
        }
        return {.texture = held};
    }

private:
    [[nodiscard]] Vector2Int ScaledTo(int longerSide) const {
        // Keeps the proportions: a 200 by 100 file with a longer side of 64 becomes 64 by 32.
        return Vector2Int(glm::round(Size() * static_cast<float>(longerSide) / std::max(Size().x, Size().y)));
    }

    [[nodiscard]] Bitmap Render(int longerSide) const {
        const Vector2Int scaled = ScaledTo(longerSide);
        return Bitmap::Load(file, scaled.x, scaled.y);
    }

    std::string file;
    mutable std::optional<Vector2> size;
    /// For sizes that would crowd the atlas; it lasts as long as the meshes that draw it, and no longer, as a
    /// splash's picture would otherwise stay on the graphics card all through the game.
    mutable std::weak_ptr<Texture> large;
    mutable int largeSide = 0;
};

// Shortens the caller's view only on a match, so a failed test leaves the path whole for the next
// one.
bool TakePrefix(std::string_view& text, std::string_view prefix) {
    const bool found = text.starts_with(prefix);
    if (found) text.remove_prefix(prefix.size());
    return found;
}

}  // namespace

Asset<Sprite> Sprite::FromPath(std::string_view path) {
    // The prefix is gone by now, so "plate:green" looks up "UI/Plates#green".
    if (TakePrefix(path, "plate:")) return Assets::Find<Sprite>("UI/Plates#" + std::string(path));
    if (TakePrefix(path, "texture:")) return FromTexture(Assets::Find<Texture>(path));
    if (TakePrefix(path, "emoji:")) {
        // Only the first character counts. The test for an empty path keeps `Take` from being
        // called with nothing to take.
        const char32_t character = path.empty() ? 0 : Utf8::Take(path);
        return Font::HasPictogram(character) ? std::make_shared<PictogramSprite>(character) : nullptr;
    }
    // The order matters: where both files exist, the SVG wins.
    for (const char* const ending : {".svg", ".png"}) {
        const std::string file = std::string(path) + ending;
        if (!Assets::FileExists(file)) continue;
        auto sprite = std::make_shared<FileSprite>(Assets::FullPath(file));
        // Without a slash, `find_last_of` gives `npos`, and adding 1 wraps it to 0, which keeps
        // the whole path as the name.
        sprite->name = std::string(path.substr(path.find_last_of('/') + 1));
        return sprite;
    }
    return nullptr;
}

Asset<Sprite> Sprite::FromJson(const Json& json) {
    auto plate = std::make_shared<Plate>();
    ReadValue(*plate, json);
    return plate;
}

Asset<Sprite> Sprite::FromTexture(Asset<Texture> texture) {
    // A null texture makes a null sprite, so `TextureSprite` can use its texture without a test.
    return texture ? std::make_shared<TextureSprite>(std::move(texture)) : nullptr;
}

void Sprite::Draw(CanvasMesh& mesh, const Rect& rect, Color color, std::optional<float>) const {
    // The longer side in pixels: a 200 by 100 rectangle at 1.5 pixels a unit asks for 300.
    const Picture picture = PictureFor(std::max(rect.width, rect.height) * mesh.PixelsPerUnit());
    mesh.AddPicture(rect, picture.uv, color, picture.texture);
}

}  // namespace Engine
