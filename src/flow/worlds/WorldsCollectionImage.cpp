/*
 * Shows a world's panorama through a raw image by changing only its uvRect. AutoFit sets how much
 * of the texture is visible, and Update moves that window sideways while isRotating is set.
 * Disabling or destroying the component drops the texture and stops the scrolling, so a picture
 * that is enabled again needs both set anew.
 */
#include "flow/worlds/WorldsCollectionImage.h"

#include <cmath>

#include "engine/canvas/RawImage.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "foundation/resources/ResourceHandler.h"

namespace Vessa {

REGISTER_COMPONENT(WorldsCollectionImage);

void WorldsCollectionImage::Describe(Engine::Fields& fields) {
    fields("worldName", worldName)("rawImage", rawImage)("isRotating", isRotating);
    fields("autoFitForHeader", autoFitForHeader);
}

void WorldsCollectionImage::AutoFit() {
    if (!autoFitForHeader || !rawImage || !rawImage->texture) return;
    const Vector2 textureSize(rawImage->texture->Width(), rawImage->texture->Height());
    const Vector2 size = Rect().Size();
    // Both heights are divisors below; when either is zero, uvRect stays as it was.
    if (textureSize.y <= 0.0f || size.y <= 0.0f) return;
    const float ratio = textureSize.x / textureSize.y;
    Engine::Log::Info("Rect size: {}x{}, Texture ratio: {}", size.x, size.y, ratio);
    Engine::Rect& uv = rawImage->uvRect;
    // Keeps the texture undistorted at full height: a 400x200 rect over a 4:1 texture gives 2 / 4
    // = 0.5, so half the panorama shows.
    uv.width = size.x / size.y / ratio;
    uv.height = 1.0f;
}

void WorldsCollectionImage::Update() {
    if (!isRotating || !rawImage) return;
    Engine::Rect& uv = rawImage->uvRect;
    // The panorama goes all the way round, so a whole turn further on shows the same; that keeps x small.
    uv.x = std::fmod(uv.x + uv.width * scrollPerSecond * Engine::Time::DeltaTime(), 1.0f);
}

void WorldsCollectionImage::OnDisable() {
    UIItem::OnDisable();
    Release();
}

void WorldsCollectionImage::OnDestroy() {
    Release();
}

// Runs from both OnDisable and OnDestroy; a second run changes nothing.
void WorldsCollectionImage::Release() {
    isRotating = false;
    if (rawImage) rawImage->texture = nullptr;
}

}  // namespace Vessa

namespace ResourceHandler {

Engine::Ref<Vessa::WorldsCollectionImage> LoadWorldImage(Vessa::WorldName worldName) {
    const std::string world = Engine::EnumName(worldName);
    const auto image = TryLoadComponent<Vessa::WorldsCollectionImage>(
        "Prefabs/_UI/WorldsCollection/UIDetails/WorldImage_" + world, "WorldImage_" + world);
    if (!image) Engine::Log::Warning("The world {} has no picture", world);
    return image;
}

}  // namespace ResourceHandler
