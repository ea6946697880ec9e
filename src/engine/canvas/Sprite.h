#pragma once

#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/Rect.h"

namespace Engine {

class CanvasMesh;
class Texture;

/// What an `Image` shows. `Assets::Load<Sprite>` and templates name one as
///     "UI/Icons/Coin"   an SVG file, drawn at the resolution that the screen needs; or a PNG file
///     "emoji:🏠"        a colour pictogram
///     "plate:green"     a `Plate` of UI/Plates.json; one can also be written in place
///     "texture:Path"    a texture asset
class Sprite {
public:
    /// Pixels on the graphics card: part of a texture, or of the atlas where that is null.
    struct Picture {
        Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
        Asset<Texture> texture;
    };

    virtual ~Sprite() = default;

    /// A file's sprite is named after the file, without its folder and ending; the others have no name.
    std::string name;

    static Asset<Sprite> FromPath(std::string_view path);
    static Asset<Sprite> FromJson(const Json& json);
    /// It shows whatever the texture holds when it is drawn, so a render texture stays live.
    static Asset<Sprite> FromTexture(Asset<Texture> texture);

    /// Its own size; zero for one that takes any shape.
    [[nodiscard]] virtual Vector2 Size() const { return {}; }
    /// Fills `rect`. A `radius` replaces that of a plate's corners.
    virtual void Draw(CanvasMesh& mesh, const Rect& rect, Color color, std::optional<float> radius = {}) const;
    /// The picture for a place on the screen whose longer side has so many pixels.
    [[nodiscard]] virtual Picture PictureFor(float /*pixels*/) const { return {}; }
};

}  // namespace Engine
