/*
 * Declares the tube pieces: a shared base that holds the resolutions and prepares generators, and
 * two final classes that add their own field, materials and mesh makers. The generators differ in
 * type but are set up alike, which is why the base does it in a template.
 */
#pragma once

// The pieces with a round cross-section: a pipe to roll on, and a half-pipe to roll in.

#include "gameplay/authoring/items/terrain/BackbonePiece.h"
#include "gameplay/terrain/Terrain.h"

namespace Vessa {

class TubePiece : public BackbonePiece {
public:
    void Describe(Engine::Fields& fields) override;

    // Separate resolutions let the drawn mesh be refined without making the collider heavier, and
    // the other way round.
    int outsideResolutionRenderer = 8;
    int outsideResolutionCollider = 8;

protected:
    TubePiece(std::string_view label, std::string_view logName);

    bool KeepsFlaggedName() const override { return true; }

    void Bake() override;

    // Works for a generator that has `settings` and `backboneAlign`. Tubes pass the vertical
    // alignment, where LevelTerrain passes the horizontal one. Whatever else a generator needs,
    // such as the half-pipe's arc, the caller sets on the result.
    template <class Generator>
    Generator GeneratorWith(const BBCurve::ExtrusionSettings& settings) const {
        Generator generator;
        generator.settings = settings;
        generator.backboneAlign = backboneVAlign;
        return generator;
    }
};

class LevelPipe final : public TubePiece {
public:
    LevelPipe() : TubePiece("Pipe", "LevelPipe") {}

    void Describe(Engine::Fields& fields) override;
    ItemMeshes::Materials GetRendererMaterials() const override;
    Engine::Asset<Engine::PhysicsMaterial> GetPhysicsMaterial() const override;

    TerrainAppearance appearance = TerrainAppearance::Normal;

private:
    MeshMaker RendererMeshMaker(float farther) const override;
    MeshMaker ColliderMeshMaker() const override;
    // With another appearance, Connect() passes a displacement of 0, and the texture isn't shifted
    // to match the parent's.
    bool FollowsDisplacement() const override { return appearance == TerrainAppearance::Normal; }
    void Bake() override;
};

class LevelHalfPipe final : public TubePiece {
public:
    LevelHalfPipe() : TubePiece("HalfPipe", "LevelHalfPipe") {}

    void Describe(Engine::Fields& fields) override;
    ItemMeshes::Materials GetRendererMaterials() const override;
    Engine::Asset<Engine::PhysicsMaterial> GetPhysicsMaterial() const override;

    // Read when a maker is made, so a new value shows only after the next refresh.
    float arcAngle = 180.0f;

private:
    MeshMaker RendererMeshMaker(float farther) const override;
    MeshMaker ColliderMeshMaker() const override;
    void Bake() override;
};

}  // namespace Vessa
