#pragma once

#include "progress/worlds/WorldName.h"
#include "ui/framework/UIItem.h"

namespace Engine {
class RawImage;
}  // namespace Engine

namespace Vessa {

/// The picture of a world: a panorama of its sky and far scenery all the way round, which can scroll slowly by, on the
/// worlds collection's items and at the head of its screen.
class WorldsCollectionImage final : public UIItem {
public:
    /// Each second, the share of the visible width that scrolls by.
    static constexpr float scrollPerSecond = 0.05f;

    void Describe(Engine::Fields& fields) override;

    void SetActiveRotation(bool state) { isRotating = state; }
    /// For the screen's head: shows the whole height of the panorama and as much of its width as fits the picture's
    /// shape. Does nothing unless `autoFitForHeader`.
    void AutoFit();

    WorldName worldName = WorldName::none;
    Engine::Ref<Engine::RawImage> rawImage;
    bool isRotating = false;
    bool autoFitForHeader = false;

private:
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Release();
};

}  // namespace Vessa

namespace ResourceHandler {

/// A new picture of the world, named "WorldImage_" and the world's name; none, which is logged, when the world has
/// no picture.
Engine::Ref<Vessa::WorldsCollectionImage> LoadWorldImage(Vessa::WorldName worldName);

}  // namespace ResourceHandler
