/*
 * Stores the unpainted pixels of both faces and writes them onto two working textures, which the
 * materials then show. `Start` does this once; `UpdateTextures` can be called again and begins
 * from the same stored pixels, so anything painted over them meanwhile is wiped. Switching off
 * puts the original textures back on the materials.
 */
#include "gameplay/ball/stickers/StickerMappingController.h"

#include "engine/canvas/Sprite.h"
#include "engine/core/Format.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "ui/roadtrip/RoadTripWidgets.h"

REGISTER_COMPONENT(StickerMappingController);

namespace {

/// Puts `pixels` on a square working copy of `side` pixels, made when there is none yet, without mipmaps. What does
/// not fit is cut off, and what the pixels do not reach left clear.
void CopyInto(std::shared_ptr<Engine::Texture>& copy, const Engine::Bitmap& pixels, int side) {
    // Made once and edited in place after that, so later calls keep the same texture object.
    if (!copy) {
        copy = std::make_shared<Engine::Texture>(Engine::Bitmap(side, side));
        copy->filter = Engine::Texture::Filter::Bilinear;
    }
    Engine::Bitmap& square = copy->EditPixels();
    // A face of 512 by 256 on a side of 512 fills rows 0 to 255.
    for (int y = 0; y < std::min(square.height, pixels.height); ++y)
        for (int x = 0; x < std::min(square.width, pixels.width); ++x) square.At(x, y) = pixels.At(x, y);
}

void SetFace(const Engine::Asset<Engine::Material>& material, std::shared_ptr<Engine::Texture> texture) {
    if (material) material->SetMainTexture(std::move(texture));
}

}  // namespace

void StickerMappingController::Describe(Engine::Fields& fields) {
    fields("originalTextureFace1", originalTextureFace1)("originalTextureFace2", originalTextureFace2);
    fields("atlasTexture", atlasTexture)("materialFace1", materialFace1)("materialFace2", materialFace2);
    fields("materialFace1_unlit", materialFace1_unlit)("materialFace2_unlit", materialFace2_unlit);
    fields("stickerSprites", stickerSprites)("stickerLocations", stickerLocations)("stickersList", stickersList);
}

// The atlas is read once, while the faces are prepared, and let go after.
void StickerMappingController::Start() {
    if (atlasTexture) {
        const Engine::Bitmap& atlas = atlasTexture->Pixels();
        atlasPixels = atlas.pixels;
        atlasWidth = atlas.width;
        atlasHeight = atlas.height;
    }
    UpdateTextures();
    atlasPixels = {};
}

void StickerMappingController::UpdateTextures() {
    // Emptied first, so a second call does not add the numbers twice. An entry that is not a
    // number is left out: "1, x,4" gives 1 and 4.
    stickers.clear();
    for (const std::string_view entry : Engine::Split(stickersList, ','))
        if (const auto number = Engine::ParseNumber<int>(Engine::Trim(entry))) stickers.push_back(*number);
    if (!originalTextureFace1 || !originalTextureFace2) return;
    // Skipped once the pixels are stored, so a texture assigned to the field after that is not
    // picked up here.
    if (originalPixelsFace1.pixels.empty()) originalPixelsFace1 = originalTextureFace1->Pixels();
    if (originalPixelsFace2.pixels.empty()) originalPixelsFace2 = originalTextureFace2->Pixels();
    // Both copies take the first face's width as their side.
    const int side = originalPixelsFace1.width;
    CopyInto(targetTextureFace1, originalPixelsFace1, side);
    CopyInto(targetTextureFace2, originalPixelsFace2, side);
    // The lit and unlit materials share one texture, so what is painted on it shows on both.
    SetFace(materialFace1, targetTextureFace1);
    SetFace(materialFace1_unlit, targetTextureFace1);
    SetFace(materialFace2, targetTextureFace2);
    SetFace(materialFace2_unlit, targetTextureFace2);
}

void StickerMappingController::OnDisable() {
    // The working copies are kept, and `UpdateTextures` puts them on the materials again.
    SetFace(materialFace1, originalTextureFace1);
    SetFace(materialFace1_unlit, originalTextureFace1);
    SetFace(materialFace2, originalTextureFace2);
    SetFace(materialFace2_unlit, originalTextureFace2);
}

Engine::Asset<Engine::Sprite> StickerMappingController::GetStickerSprite(int sticker) const {
    return Vessa::RoadTripSticker(stickerSprites, sticker);
}
