/*
 * Gives course pieces their meshes and lets a piece carry on the cross-section of the one it is
 * anchored to. RefreshShape asks Connect how to join, generates the visible mesh and keeps its two
 * end slices, which joined pieces read through GetSurfaceSlice. A parent's slices must therefore
 * be up to date before its child is refreshed.
 */
#include "gameplay/authoring/items/LevelPiece.h"

#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshRenderer.h"

namespace Vessa {

const BBCurve::Slice3D* LevelPiece::GetSurfaceSlice(int surfaceIndex) const {
    const BBCurve::Slice3D& slice = surfaceIndex == Surfaces::start ? slice0 : slice1;
    // Null for a surface that cannot be joined and for a slice without edges, so
    // TextureDirectionAt may call back() on whatever it gets.
    return CanJoinBy(surfaceIndex) && !slice.edges.empty() ? &slice : nullptr;
}

int LevelPiece::TextureDirectionAt(int surfaceIndex) const {
    const BBCurve::Slice3D* slice = GetSurfaceSlice(surfaceIndex);
    return slice ? slice->edges.back().textureDirection : 0;
}

bool LevelPiece::CanJoinBy(int pivotSurface) const {
    return pivotSurface == Surfaces::start || pivotSurface == Surfaces::end;
}

// The parent is tested for null first. Both pieces must be of one type, and a gap between the
// surfaces breaks the join.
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
        // The two conditions cancel out: a pipe on the start of an inverted parent is not inverse,
        // on the start of a plain one it is. Types other than pipe look at the anchor surface
        // alone.
        connection.inverseConnect = parentIsInverse != (anchorSurfaceIndex == Surfaces::start);
        connection.connectDisplacement = FollowsDisplacement() ? GetCumulatedConnectDisplacement().x : 0.0f;
    }
    // Kept because a pipe joined to this one reads it as its parent's flag.
    terrainInversConnect = connection.inverseConnect;
    return connection;
}

void LevelPiece::RefreshShape() {
    const auto visible = ItemMeshes::Create(Name());
    BBCurve::GeneratedMesh generated = GenerateRendererMesh(Connect(), *visible);
    meshStats = generated.stats;
    slice0 = std::move(generated.slice0);
    slice1 = std::move(generated.slice1);
    ItemMeshes::Show(LevelObject(), visible, GetRendererMaterials(), Type() != ItemType::terrain);

    const auto solid = ItemMeshes::Create(Name() + "_collider");
    colliderStats = GenerateColliderMesh(*solid).stats;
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
