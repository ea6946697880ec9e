#pragma once

#include "engine/render/Texture.h"
#include "engine/render/gl/Gl.h"

namespace Engine::gl {

/// A texture's pixels on the graphics card, with premultiplied alpha.
class TextureStorage {
public:
    /// Uploads what has changed, through the active texture unit.
    static GLuint UpToDate(const Texture& texture);
    /// Gives the bound texture the size and settings that this one would have, but no pixels: all that the driver
    /// looks at to prepare a draw of it, for rehearsing one.
    static void Shape(const Texture& texture);

private:
    void Allocate(const Texture& texture, Texture::CardFormat chosen);
    /// The filter and the anisotropy, as they are now on the bound texture.
    static void Sample(const Texture& texture);

    Object object{Kind::Texture};
    Vector2Int size{-1};
    /// The format that the texture asked for, and the one that its pixels were given (`FormatFor`).
    Texture::CardFormat askedFormat = Texture::CardFormat::RGBA8;
    Texture::CardFormat format = Texture::CardFormat::RGBA8;
    /// As the card has the texture: whether with its smaller levels, and read how.
    bool hasLevels = false;
    Texture::Filter filter = Texture::Filter::Trilinear;
    int anisoLevel = 0;
    MemoryTally::Share held{Tally()};

    static MemoryTally& Tally();
};

/// The most samples along a slanted view that this driver takes; 1 where it has no such filtering.
float MaxAnisotropy();

/// The bytes of a picture of that size on the graphics card, with its smaller levels if it has them.
double CardBytes(Vector2Int size, bool mipmapped, Texture::CardFormat format);

/// The name of any texture, ready to be bound. It may change what is bound to the active unit.
GLuint TextureOf(const Texture& texture);
void BindTexture(int unit, const Texture& texture);
/// Fills the render textures that were asked for before their `drawOnce` had run. False if there were none.
bool DrawWantedTextures();

}  // namespace Engine::gl
