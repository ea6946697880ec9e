#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Component.h"
#include "gameplay/ball/stickers/StickerLocations.h"

namespace Engine {
class Material;
class Sprite;
class Texture;
}  // namespace Engine

/// Part of the road-trip ball's art: puts working copies of the ball's two face textures on its lit and unlit face
/// materials, so that stickers can be drawn on them without touching the textures as made, and gives the faces back
/// their own textures when it is switched off. The stickers themselves are painted by the ball's view.
class StickerMappingController final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Reads the sticker numbers again and puts the faces' pixels on the working copies.
    void UpdateTextures();
    /// The sticker of a road trip, trips counting from 1; none for a number that has no sticker.
    [[nodiscard]] Engine::Asset<Engine::Sprite> GetStickerSprite(int sticker) const;

    Engine::Asset<Engine::Texture> originalTextureFace1;
    Engine::Asset<Engine::Texture> originalTextureFace2;
    Engine::Asset<Engine::Texture> atlasTexture;
    Engine::Asset<Engine::Material> materialFace1;
    Engine::Asset<Engine::Material> materialFace2;
    Engine::Asset<Engine::Material> materialFace1_unlit;
    Engine::Asset<Engine::Material> materialFace2_unlit;
    std::shared_ptr<Engine::Texture> targetTextureFace1;
    std::shared_ptr<Engine::Texture> targetTextureFace2;
    std::vector<Engine::Asset<Engine::Sprite>> stickerSprites;
    StickerLocations stickerLocations;
    /// The stickers earned, as "1,3,4".
    std::string stickersList;
    std::vector<int> stickers;

private:
    void Start() override;
    void OnDisable() override;

    Engine::Bitmap originalPixelsFace1;
    Engine::Bitmap originalPixelsFace2;
    std::vector<Color32> atlasPixels;
    int atlasWidth = 0;
    int atlasHeight = 0;
};
