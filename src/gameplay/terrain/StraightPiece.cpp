/*
 * Builds a straight piece of road or rail as it wakes: one mesh to be seen and one to collide
 * with, both drawn from the same backbone. A mesh already on the renderer is the sign that the
 * work is done. The theme reaches the renderer through the level part on the same object.
 */
#include "gameplay/terrain/StraightPiece.h"

#include "engine/physics/MeshCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/environment/themes/LevelTheme.h"
#include "gameplay/geometry/generators/GeneratorPipe.h"
#include "gameplay/geometry/generators/GeneratorTerrain.h"
#include "gameplay/level/LevelPart.h"

namespace Vessa {

// Both rail meshes get this count, so that what the ball feels has as many sides as what is seen.
constexpr int railSides = 12;

REGISTER_COMPONENT(StraightPiece);

void StraightPiece::Describe(Engine::Fields& fields) {
    fields("kind", kind)("width", width)("length", length)("theme", theme);
}

void StraightPiece::Awake() {
    const auto renderer = GetComponent<Engine::MeshRenderer>();
    if (renderer->GetMesh()) return;  // It is a copy of a piece that was built already.

    const BBCurve::Backbone backbone({.zScale = length, .widthInitial = width});
    const BBCurve::ExtrusionSettings closed{.fadeRear = {.bottom = true}, .fadeFront = {.bottom = true}};
    const auto seen = std::make_shared<Engine::Mesh>();
    const auto felt = std::make_shared<Engine::Mesh>();
    if (kind == Kind::Road) {
        BBCurve::GeneratorTerrain road;
        road.settings = closed;
        road.rimRadius = BBCurve::LevelEditorConfig::terrainRimRadius;
        road.GenerateRendererMesh(backbone, *seen);
        road.GenerateColliderMesh(backbone, *felt);
    } else {
        BBCurve::GeneratorPipe rail;
        rail.settings = closed;
        rail.GenerateRendererMesh(railSides, backbone, *seen);
        rail.GenerateColliderMesh(railSides, backbone, *felt);
    }
    // A piece with a theme needs a level part on the same object; without a theme the renderer
    // keeps its materials.
    if (theme) GetComponent<LevelPart>()->OnLevelThemeChanged(*theme);
    renderer->SetMesh(seen);
    GetComponent<Engine::MeshCollider>()->SetSharedMesh(felt);
}

}  // namespace Vessa
