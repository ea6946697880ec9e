#pragma once

// A piece of road or pipe: generated ground that continues the texture of a piece of its type that it is joined to.

#include <functional>

#include "gameplay/authoring/ItemMeshes.h"
#include "gameplay/authoring/LevelItem.h"
#include "gameplay/geometry/generators/GeneratorCommon.h"

namespace Vessa {

class LevelPiece : public LevelItem {
public:
    /// Fills a mesh for the joint it is given. It keeps copies of all else that it reads, so that it can make the same
    /// mesh again once the piece has let its lists go, or is gone.
    using MeshMaker = std::function<BBCurve::GeneratedMesh(const BBCurve::Connection&, Engine::Mesh&)>;

    const BBCurve::Slice3D* GetSurfaceSlice(int surfaceIndex) const override;
    /// The sense in which the texture runs at each end; 0 without a cross-section there.
    int GetSlice0TextureDirection() const { return TextureDirectionAt(Surfaces::start); }
    int GetSlice1TextureDirection() const { return TextureDirectionAt(Surfaces::end); }

    virtual ItemMeshes::Materials GetRendererMaterials() const = 0;
    virtual Engine::Asset<Engine::PhysicsMaterial> GetPhysicsMaterial() const = 0;

protected:
    using LevelItem::LevelItem;

    /// With `farther` above 1, the maker of a coarser form for being seen from so many times as far off as the game's
    /// camera (`Engine::Mesh::Coarser`), or none where the piece has no coarser form.
    virtual MeshMaker RendererMeshMaker(float farther) const = 0;
    /// The collider's maker is given no joint.
    virtual MeshMaker ColliderMeshMaker() const = 0;
    virtual bool CanJoinBy(int pivotSurface) const;
    /// The name of its renderer's mesh: the piece's own, unless a shape says otherwise.
    virtual std::string RendererMeshName() const { return Name(); }
    /// Whether the texture stays in line with its parent's where the piece is set off to one side.
    virtual bool FollowsDisplacement() const { return true; }

    void RefreshShape() override;
    /// Hands the piece over with its collider off. The level finds that by the piece's name, and switches it.
    void Bake() override;

    Engine::MeshRenderer& Renderer();
    Engine::MeshCollider& Collider();

private:
    bool IsJoined();
    BBCurve::Connection Connect();
    int TextureDirectionAt(int surfaceIndex) const;

    BBCurve::Slice3D slice0;
    BBCurve::Slice3D slice1;
};

}  // namespace Vessa
