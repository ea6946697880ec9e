/*
 * Declares the road shapes as layers over `Paved`, which supplies the appearance, the materials
 * and the bake, while a shape adds its own mesh makers for the renderer and the collider. The cap
 * and the link also share their corner settings and surface points through `CorneredPiece`, which
 * asks each of them for its length. The protected `shapeName` constants are there for templates
 * that derive further kinds of road from a shape.
 */
#pragma once

// The three shapes of road: a strip along a backbone, the cap that ends one, and the link between two widths.

#include "gameplay/authoring/items/terrain/BackbonePiece.h"
#include "gameplay/authoring/items/terrain/Paved.h"

namespace Vessa {

class LevelTerrain : public Paved<BackbonePiece> {
public:
    LevelTerrain() : Paved(Paving::KindOf("Terrain"), "TerrainBlock") {}

protected:
    // A derived kind appends this to its own label, so a shape that is to have such kinds must
    // declare one.
    static constexpr std::string_view shapeName{};

    bool KeepsFlaggedName() const override { return true; }

private:
    MeshMaker RendererMeshMaker(float farther) const override;
    MeshMaker ColliderMeshMaker() const override;
    // The other appearances leave displacement alone; a new look follows it only if it is added
    // here.
    bool FollowsDisplacement() const override { return appearance == TerrainAppearance::Normal; }
};

/// A short, straight piece with rounded corners. Its surfaces are its two ends.
class CorneredPiece : public Paved<LevelPiece> {
public:
    void Describe(Engine::Fields& fields) override;
    int GetSurfacesCount() const override { return 2; }

    float cornerRadius = 1.0f;
    int meshCornerRezolution = 8;
    int colliderCornerRezolution = 3;

protected:
    explicit CorneredPiece(std::string_view label) : Paved(Paving::KindOf(label)) {}

    // Derived from the corner radius, so there is no length field to keep in step: with a radius
    // of 1.5 the cap is 1.5 long and the link 3.
    virtual float Length() const = 0;
    std::string RendererMeshName() const override { return Name() + "_renderer"; }

private:
    OrientedPoint GetLocalSurfacePoint(int surfaceIndex, Vector2 relativePosition) override;
};

class LevelTerrainEdge : public CorneredPiece {
public:
    LevelTerrainEdge() : CorneredPiece("Terrain Edge") {}

    void Describe(Engine::Fields& fields) override;

    float width = 4.0f;

protected:
    static constexpr std::string_view shapeName = " Edge";

private:
    MeshMaker RendererMeshMaker(float farther) const override;
    MeshMaker ColliderMeshMaker() const override;
    // The cap ends a road, so only its start may meet another piece.
    bool CanJoinBy(int pivotSurface) const override { return pivotSurface == Surfaces::start; }
    float Length() const override { return cornerRadius; }
};

class LevelTerrainLink : public CorneredPiece {
public:
    LevelTerrainLink() : CorneredPiece("Terrain Link") {}

    void Describe(Engine::Fields& fields) override;

    float widthIn = 5.0f;
    float widthOut = 1.0f;

protected:
    static constexpr std::string_view shapeName = " Link";

private:
    MeshMaker RendererMeshMaker(float farther) const override;
    MeshMaker ColliderMeshMaker() const override;
    // `Paved::Bake` asks this first, so a link gets no scrolling overlay even when its appearance
    // is a ramp one.
    bool HasOverlay() const override { return false; }
    float Length() const override { return 2.0f * cornerRadius; }
};

}  // namespace Vessa
