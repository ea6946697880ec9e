#pragma once

#include "engine/scene/Layers.h"

/// The layers of the asset "Settings/Layers", by number, and the sets of them that the game asks about.
namespace Vessa::Layers {

inline constexpr int Default = 0;
inline constexpr int Obstacle = 1;
inline constexpr int TerrainStatic = 2;
inline constexpr int TerrainDynamic = 3;
/// The window of a portal between worlds, which the portal's own cameras leave out.
inline constexpr int PortalWindow = 4;
inline constexpr int UI = 5;
inline constexpr int Enemy = 6;
/// The player's ball and the opponents.
inline constexpr int VessaSphere = 7;
/// A ball or a pickup in flight between the screen and the world.
inline constexpr int VessaSphereUITransition = 8;
/// Ball models shown over result screens.
inline constexpr int VessaSphereUIFinal = 9;
inline constexpr int VessaSphereGhost = 10;
inline constexpr int UI3D = 11;
inline constexpr int UIMap = 12;
inline constexpr int UIBackground = 13;
inline constexpr int UI3DGame = 14;
inline constexpr int SeparatePhysics = 15;
inline constexpr int SeparatePhysicsActor = 16;
inline constexpr int Skybox = 17;
inline constexpr int Skybox2 = 18;

template <std::same_as<int>... Layer>
constexpr Engine::LayerMask MaskOf(Layer... layers) {
    return (... | Engine::LayerMask::Of(layers));
}

inline constexpr Engine::LayerMask Ground = MaskOf(Obstacle, TerrainStatic, TerrainDynamic);
inline constexpr Engine::LayerMask MovingObjects = MaskOf(TerrainDynamic);
inline constexpr Engine::LayerMask Level = MaskOf(TerrainStatic, TerrainDynamic);
inline constexpr Engine::LayerMask UI_ONLY = MaskOf(UI);
inline constexpr Engine::LayerMask UI_AND_UI3D = MaskOf(UI3D, UI);
inline constexpr Engine::LayerMask UI3D_ONLY = MaskOf(UI3D);
inline constexpr Engine::LayerMask LightCullingMask =
    Ground | MaskOf(Default, Enemy, VessaSphere, VessaSphereUITransition, VessaSphereUIFinal, SeparatePhysics);

}  // namespace Vessa::Layers
