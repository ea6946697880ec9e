/*
 * Paints the earned stickers onto copies of the ball's two faces and shows them on the view's
 * materials. The painted textures are kept once for the whole run, not per view, so a view asking
 * for the same number of stickers can take them as they are. `SetStickers` prepares the view
 * through `Init`, then either shows the kept faces or paints both anew from the untouched pixels
 * and replaces them for later callers.
 */
#include "gameplay/ball/stickers/VisualSphereViewRoadTripStickers.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/runtime/PerRun.h"
#include "engine/scene/ComponentType.h"
#include "gameplay/ball/stickers/StickerLocations.h"

namespace Vessa {
namespace {

/// The painted faces live as long as the game runs.
struct PaintedFaces {
    std::shared_ptr<Engine::Texture> face1;
    std::shared_ptr<Engine::Texture> face2;
    int stickersCount = 0;
};

PaintedFaces& Painted() {
    return Engine::PerRun<PaintedFaces>();
}

std::shared_ptr<Engine::Texture> NewFace(StickerHandler::Pixels pixels, int width) {
    Engine::Bitmap bitmap;
    bitmap.width = bitmap.height = width;
    bitmap.pixels = std::move(pixels);
    auto texture = std::make_shared<Engine::Texture>(std::move(bitmap));
    texture->name = "RoadTripStickers";
    texture->filter = Engine::Texture::Filter::Bilinear;
    return texture;
}

}  // namespace

REGISTER_COMPONENT(VisualSphereViewRoadTripStickers);

void VisualSphereViewRoadTripStickers::Describe(Engine::Fields& fields) {
    fields("stickerSprites", stickerSprites)("stickerLocations", stickerLocations);
    fields("originalTextureFace1", originalTextureFace1)("originalTextureFace2", originalTextureFace2);
    fields("atlasTexture", atlasTexture)("materialFace1", materialFace1)("materialFace2", materialFace2);
    fields("materialIndexFace1", materialIndexFace1)("materialIndexFace2", materialIndexFace2);
}

std::shared_ptr<Engine::Texture> VisualSphereViewRoadTripStickers::FinalTextureFace(int face) {
    // Empty until the faces have been painted once; any number but 1 means the second face.
    return face == 1 ? Painted().face1 : Painted().face2;
}

int VisualSphereViewRoadTripStickers::StickersCount() {
    return Painted().stickersCount;
}

void VisualSphereViewRoadTripStickers::Init() {
    // The rest runs once, so the fields it reads must be set before the first call.
    if (initialized) return;
    if (const auto renderer = Object().GetComponent<Engine::Renderer>()) {
        auto materials = renderer->SharedMaterials();
        const auto place = [&](Engine::Asset<Engine::Material>& material, int index) {
            if (!material) return;
            // The field now holds the copy, so later texture changes reach this ball and not
            // others that share the material.
            material = material->Copy();
            // An index past the end grows the list: with one material and index 2, slots 1 and 2
            // both get this copy.
            if (std::ssize(materials) <= index) materials.resize(static_cast<std::size_t>(index) + 1, material);
            materials[static_cast<std::size_t>(index)] = material;
        };
        place(materialFace1, materialIndexFace1);
        place(materialFace2, materialIndexFace2);
        renderer->SetSharedMaterials(std::move(materials));
    }
    if (originalTextureFace1) originalPixelsFace1 = StickerHandler::GetPixels32(*originalTextureFace1);
    if (originalTextureFace2) originalPixelsFace2 = StickerHandler::GetPixels32(*originalTextureFace2);
    initialized = true;
}

const Engine::Rect& VisualSphereViewRoadTripStickers::GetStickerSprite(int sticker) const {
    // Stickers count from 1, so 1 is element 0; 0 wraps to a huge index, and `at` throws.
    return stickerSprites.at(static_cast<std::size_t>(sticker - 1));
}

void VisualSphereViewRoadTripStickers::SetStickers(const std::vector<int>& stickers, bool forcedUpdate) {
    Init();
    if (!originalTextureFace1 || !originalTextureFace2) return;
    PaintedFaces& painted = Painted();
    const auto showPainted = [&] {
        if (materialFace1) materialFace1->SetMainTexture(painted.face1);
        if (materialFace2) materialFace2->SetMainTexture(painted.face2);
    };
    // Compares the count alone: going from {1, 2} to {1, 3} needs `forcedUpdate`.
    if (!forcedUpdate && painted.face1 && painted.face2 && std::ssize(stickers) == painted.stickersCount)
        return showPainted();

    // Serves as the height too, so both faces are taken to be squares of this side.
    const int width = originalTextureFace1->Width();
    // Includes stickers that fail below, so an unforced call with as many stickers does not try
    // them again.
    painted.stickersCount = static_cast<int>(stickers.size());
    StickerHandler::Pixels face1 = originalPixelsFace1;
    StickerHandler::Pixels face2 = originalPixelsFace2;
    const StickerHandler::Pixels atlas =
        atlasTexture ? StickerHandler::GetPixels32(*atlasTexture) : StickerHandler::Pixels{};
    const int atlasWidth = atlasTexture ? atlasTexture->Width() : 0;
    if (stickerLocations && !stickerLocations->stickers.empty()) {
        const auto& locations = stickerLocations->stickers;
        for (int i = 0; i < painted.stickersCount; ++i) {
            // Places are reused in turn: with 3 places, the fourth sticker (i = 3) goes to the
            // first.
            const StickerLocations::StickerDetails& details = locations[static_cast<std::size_t>(i) % locations.size()];
            // Caught per sticker, so a bad one is logged and the rest are still painted.
            try {
                const Engine::Rect& sprite = GetStickerSprite(stickers[static_cast<std::size_t>(i)]);
                if (details.face != 1 && details.face != 2) continue;
                StickerHandler::Pixels& face = details.face == 1 ? face1 : face2;
                // `ApplySticker` copies from the atlas unchecked, so this test has to come first.
                // The last part compares pixel counts, which needs no atlas height: in an atlas of
                // 1024 by 512, a y + height of 512 passes and 513 throws.
                if (sprite.x < 0 || sprite.y < 0 || sprite.x + sprite.width > static_cast<float>(atlasWidth) ||
                    (sprite.y + sprite.height) * static_cast<float>(atlasWidth) > static_cast<float>(atlas.size()))
                    throw std::out_of_range("the sticker lies outside the atlas");
                StickerHandler::ApplySticker(sprite, atlas, atlasWidth, details.location, details.angle, face, width,
                                             width);
            } catch (const std::exception& error) {
                Engine::Log::Info("Failed to apply sticker {} : {}", i, error.what());
            }
        }
    }
    // New textures rather than edited ones: a view that took the earlier faces keeps showing them
    // until its own next `SetStickers`.
    painted.face1 = NewFace(std::move(face1), width);
    painted.face2 = NewFace(std::move(face2), width);
    showPainted();
}

}  // namespace Vessa
