#include "gameplay/authoring/items/terrain/LevelPiece.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshRenderer.h"

namespace Vessa {
namespace {

/// Lets the mesh be made again by `make`, for a joint to its own copy of the cross-section joined: the neighbour whose
/// section it is may be refreshed or gone by then.
void KeepRecipe(Engine::Mesh& mesh, LevelPiece::MeshMaker make, const BBCurve::Connection& connection) {
    std::optional<BBCurve::Slice3D> joined;
    if (connection.connectSlice) joined = *connection.connectSlice;
    ItemMeshes::KeepRecipe(mesh, [make = std::move(make), connection, joined = std::move(joined)](Engine::Mesh& into) {
        BBCurve::Connection kept = connection;
        kept.connectSlice = joined ? &*joined : nullptr;
        make(kept, into);
    });
}

/// Lets the drawn mesh be drawn far off from coarser forms, made again by the makers whenever they are asked for.
void KeepCoarserForms(Engine::Mesh& mesh, std::array<std::pair<float, LevelPiece::MeshMaker>, 3> makers,
                      const BBCurve::Connection& connection) {
    if (std::ranges::any_of(makers, [](const auto& each) { return !each.second; })) return;
    std::optional<BBCurve::Slice3D> joined;
    if (connection.connectSlice) joined = *connection.connectSlice;
    // The game's camera stands a few metres behind the ball: the rings are laid for 2 m
    // (`GeneratorCommon::drawnRings`).
    constexpr float laidFor = 2.0f;
    mesh.KeepCoarserRecipe(laidFor,
                           [makers = std::move(makers), connection, joined = std::move(joined)](float farther) {
                               BBCurve::Connection kept = connection;
                               kept.connectSlice = joined ? &*joined : nullptr;
                               const auto maker = std::ranges::min_element(
                                   makers, {}, [farther](const auto& each) { return std::abs(each.first - farther); });
                               Engine::Mesh made;
                               maker->second(kept, made);
                               return std::move(made.Edit());
                           });
}

}  // namespace

const BBCurve::Slice3D* LevelPiece::GetSurfaceSlice(int surfaceIndex) const {
    const BBCurve::Slice3D& slice = surfaceIndex == Surfaces::start ? slice0 : slice1;
    return CanJoinBy(surfaceIndex) && !slice.edges.empty() ? &slice : nullptr;
}

int LevelPiece::TextureDirectionAt(int surfaceIndex) const {
    const BBCurve::Slice3D* slice = GetSurfaceSlice(surfaceIndex);
    return slice ? slice->edges.back().textureDirection : 0;
}

bool LevelPiece::CanJoinBy(int pivotSurface) const {
    return pivotSurface == Surfaces::start || pivotSurface == Surfaces::end;
}

bool LevelPiece::IsJoined() {
    return anchorParent && anchorParent->Type() == Type() && CanJoinBy(pivotSurfaceIndex) &&
           Surfaces::IsFlush(GetConnectDisplacement());
}

BBCurve::Connection LevelPiece::Connect() {
    BBCurve::Connection connection{.stripAdvanceForward =
                                       pivotSurfaceIndex != Surfaces::end || !CanJoinBy(Surfaces::end)};
    if (IsJoined()) {
        const bool parentIsInverse = Type() == ItemType::pipe && anchorParent->terrainInversConnect;
        connection.connectSlice = anchorParent->GetSurfaceSlice(anchorSurfaceIndex);
        connection.inverseConnect = parentIsInverse != (anchorSurfaceIndex == Surfaces::start);
        connection.connectDisplacement = FollowsDisplacement() ? GetCumulatedConnectDisplacement().x : 0.0f;
    }
    terrainInversConnect = connection.inverseConnect;
    return connection;
}

void LevelPiece::RefreshShape() {
    const BBCurve::Connection connection = Connect();
    const auto visible = ItemMeshes::Create(RendererMeshName());
    const MeshMaker makeVisible = RendererMeshMaker(1.0f);
    BBCurve::GeneratedMesh generated = makeVisible(connection, *visible);
    KeepRecipe(*visible, makeVisible, connection);
    // Each form strays by half a pixel at most where it is nearest, so that fine stripes, which the screen's pixels
    // already break up, keep their place.
    KeepCoarserForms(
        *visible,
        {{{4.0f, RendererMeshMaker(2.0f)}, {16.0f, RendererMeshMaker(8.0f)}, {64.0f, RendererMeshMaker(32.0f)}}},
        connection);
    meshStats = generated.stats;
    slice0 = std::move(generated.slice0);
    slice1 = std::move(generated.slice1);
    ItemMeshes::Show(LevelObject(), visible, GetRendererMaterials(), Type() != ItemType::terrain);

    const auto solid = ItemMeshes::Create(Name() + "_collider");
    const MeshMaker makeSolid = ColliderMeshMaker();
    colliderStats = makeSolid({}, *solid).stats;
    KeepRecipe(*solid, makeSolid, {});
    ItemMeshes::Collide(LevelObject(), solid, GetPhysicsMaterial());
}

void LevelPiece::Bake() {
    Engine::SceneObject& piece = HandOver();
    piece.SetStatic(true);
    EnterTaggedLists(piece);
    Collider().SetEnabled(false);
}

Engine::MeshRenderer& LevelPiece::Renderer() {
    return LevelObject().GetOrAddComponent<Engine::MeshRenderer>();
}

Engine::MeshCollider& LevelPiece::Collider() {
    return LevelObject().GetOrAddComponent<Engine::MeshCollider>();
}

}  // namespace Vessa
