/*
 * Puts the trough on the static terrain layer and gives it the top material of the theme's normal
 * road. A theme without that set, or a piece without a renderer, changes nothing.
 */
#include "gameplay/terrain/HalfPipe.h"

#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "foundation/game/Layers.h"
#include "gameplay/environment/themes/LevelTheme.h"

namespace Vessa {

REGISTER_COMPONENT(HalfPipe);

void HalfPipe::Describe(Engine::Fields& fields) {
    ThemedPiece::Describe(fields);
    fields("theCollider", theCollider);
}

void HalfPipe::OnLevelInit() {
    Object().SetLayer(Layers::TerrainStatic);
}

void HalfPipe::OnLevelThemeChanged(const LevelTheme& theme) {
    if (theme.terrainNormal && FindRenderer()) theRenderer->SetSharedMaterial(theme.terrainNormal->top);
}

}  // namespace Vessa
