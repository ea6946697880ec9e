#include "gameplay/authoring/items/terrain/LevelPiece.h"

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
    const MeshMaker makeVisible = RendererMeshMaker();
    BBCurve::GeneratedMesh generated = makeVisible(connection, *visible);
    KeepRecipe(*visible, makeVisible, connection);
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
