#pragma once

#include <memory>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/scene/Component.h"
#include "gameplay/ball/stickers/StickerHandler.h"

namespace Engine {
class Material;
class Texture;
}  // namespace Engine

class StickerLocations;

namespace Vessa {

/// Paints a sticker for each road trip into the two faces of the road-trip ball. The painted faces are made once for
/// the whole game and shared by every road-trip ball; they are painted again only when the number of stickers changes.
class VisualSphereViewRoadTripStickers final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Takes the renderer's face materials as its own copies, and reads the authored faces.
    void Init();
    void SetStickers(const std::vector<int>& stickers, bool forcedUpdate);
    /// Sticker number k is the k-th rectangle of the atlas.
    [[nodiscard]] const Engine::Rect& GetStickerSprite(int sticker) const;

    /// The painted faces that every road-trip ball shows, and how many stickers they hold.
    [[nodiscard]] static std::shared_ptr<Engine::Texture> FinalTextureFace(int face);
    [[nodiscard]] static int StickersCount();

private:
    std::vector<Engine::Rect> stickerSprites;
    Engine::Asset<StickerLocations> stickerLocations;
    Engine::Asset<Engine::Texture> originalTextureFace1;
    Engine::Asset<Engine::Texture> originalTextureFace2;
    Engine::Asset<Engine::Texture> atlasTexture;
    Engine::Asset<Engine::Material> materialFace1;
    Engine::Asset<Engine::Material> materialFace2;
    int materialIndexFace1 = 0;
    int materialIndexFace2 = 1;

    // The authored faces' pixels are plain arrays that free themselves with the component: unlike buffers handed out
    // by the graphics side, freeing one that was never filled cannot fail, so a destroyed painter logs nothing.
    StickerHandler::Pixels originalPixelsFace1;
    StickerHandler::Pixels originalPixelsFace2;
    bool initialized = false;
};

}  // namespace Vessa
