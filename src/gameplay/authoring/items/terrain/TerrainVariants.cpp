// Each shape of road also comes as ice, and as ground that dissolves once it is touched. Courses name them by type.

#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/game/Tags.h"
#include "gameplay/authoring/items/terrain/LevelTerrain.h"
#include "gameplay/environment/themes/LevelTheme.h"
#include "gameplay/terrain/TemporaryTerrain.h"

namespace Vessa {

// Takes its geometry from the shape and changes only look, friction, label and tag. `Theme`,
// `LevelObject` and the like need the `Shape::` prefix because the base depends on the template
// parameter.
template <class Shape>
class Slippery : public Shape {
public:
    // Replaces the lookup by `appearance`, so that field no longer picks the renderer's materials
    // here.
    ItemMeshes::Materials GetRendererMaterials() const override {
        return ItemMeshes::Of(Shape::Theme().terrainSlippery);
    }
    Engine::Asset<Engine::PhysicsMaterial> GetPhysicsMaterial() const override {
        return ItemMeshes::LoadPhysicsMaterial("TerrainSlippery");
    }

private:
    // `shapeName` brings its own leading space: the edge becomes "Terrain Slippery Edge".
    std::string Label() const override { return std::string("Terrain Slippery").append(Shape::shapeName); }
    bool KeepsFlaggedName() const override { return false; }

    /// Only the level object is tagged, so that the item keeps a tag of its own for the bake.
    void RefreshShape() override {
        // The shape is refreshed first; the tag is set again on each refresh.
        Shape::RefreshShape();
        Shape::LevelObject().SetTag(Tags::SLIPPERY);
    }
};

// Adds a fade time to the shape's fields and a second part, `TemporaryTerrain`, to the bake.
template <class Shape>
class Temporary : public Shape {
public:
    void Describe(Engine::Fields& fields) override {
        Shape::Describe(fields);
        fields("fadeTime", fadeTime);
    }

    ItemMeshes::Materials GetRendererMaterials() const override {
        return ItemMeshes::Of(Shape::Theme().terrainTemporary);
    }
    Engine::Asset<Engine::PhysicsMaterial> GetPhysicsMaterial() const override {
        return ItemMeshes::LoadPhysicsMaterial("TerrainTemporary");
    }

private:
    std::string Label() const override { return std::string("Terrain Temporary").append(Shape::shapeName); }
    bool KeepsFlaggedName() const override { return false; }

    void Bake() override {
        // The shape's own bake gives the level object its `Terrain` part; the temporary part is
        // added to the same object, not put in its place.
        Shape::Bake();
        auto& terrain = Shape::template Link<TemporaryTerrain>(Shape::LevelObject());
        // The part gets the renderer and the collider of the piece itself, the two things it needs
        // to reach when the ground goes.
        terrain.theRenderer = Shape::Renderer();
        terrain.theCollider = Shape::Collider();
        terrain.fadeTime = fadeTime;
    }

    float fadeTime = 2.0f;  // s
};

// Plain classes over the templates, so that each pairing of shape and ground has a type name of
// its own to register. A new shape needs a class and a registration for each ground it comes in.
class LevelTerrainSlippery final : public Slippery<LevelTerrain> {};
class LevelTerrainSlipperyEdge final : public Slippery<LevelTerrainEdge> {};
class LevelTerrainSlipperyLink final : public Slippery<LevelTerrainLink> {};
class LevelTerrainTemporary final : public Temporary<LevelTerrain> {};
class LevelTerrainTemporaryEdge final : public Temporary<LevelTerrainEdge> {};
class LevelTerrainTemporaryLink final : public Temporary<LevelTerrainLink> {};

REGISTER_COMPONENT(LevelTerrainSlippery);
REGISTER_COMPONENT(LevelTerrainSlipperyEdge);
REGISTER_COMPONENT(LevelTerrainSlipperyLink);
REGISTER_COMPONENT(LevelTerrainTemporary);
REGISTER_COMPONENT(LevelTerrainTemporaryEdge);
REGISTER_COMPONENT(LevelTerrainTemporaryLink);

}  // namespace Vessa
