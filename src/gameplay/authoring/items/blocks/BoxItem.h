#pragma once

// What the push box and the grey box share: a generated box of `size` round the level object, a box collider of the
// same size, and its six faces as surfaces, each looking into the box. It hangs by its bottom.

#include "gameplay/authoring/ItemMeshes.h"
#include "gameplay/authoring/LevelItem.h"

namespace Vessa {

class BoxItem : public LevelItem {
public:
    void Describe(Engine::Fields& fields) override;
    int GetSurfacesCount() const override;

    Vector3 size{1.0f, 1.0f, 1.0f};  // m
    float edgeSize = 0.02f;          // of the bevels, where the box has them
    float cornerSize = 0.25f;        // of the corner patches, where the box has them
    bool isExplosive = false;        // a box never explodes; kept with the level
    float explosionPower = 800.0f;
    float explosionRadius = 10.0f;
    float explosionUpwardsModifier = 0.5f;

protected:
    static constexpr float density = 1.5f;  // kg a litre

    using LevelItem::LevelItem;

    /// Fills the renderer's mesh from the fields.
    virtual MeshStats GenerateMesh(Engine::Mesh& mesh) const = 0;
    virtual ItemMeshes::Materials GetRendererMaterials() const = 0;
    virtual Engine::Asset<Engine::PhysicsMaterial> GetPhysicsMaterial() const = 0;

private:
    void RefreshShape() override;
    OrientedPoint GetLocalSurfacePoint(int surfaceIndex, Vector2 relativePosition) override;
};

}  // namespace Vessa
