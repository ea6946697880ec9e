#pragma once

// What makes a piece a piece of road, whatever its shape: an appearance, and a `Terrain` to be baked into.

#include "gameplay/authoring/items/terrain/LevelPiece.h"
#include "gameplay/terrain/Terrain.h"

namespace Vessa {

namespace Paving {

LevelItem::Kind KindOf(std::string_view label);
ItemMeshes::Materials MaterialsOf(const LevelTheme& theme, TerrainAppearance appearance);
/// The ramp and arrow looks have an overlay that scrolls.
void AnimateOverlay(Engine::MeshRenderer& renderer, TerrainAppearance appearance);
void Dress(Terrain& terrain, TerrainAppearance appearance);

}  // namespace Paving

template <std::derived_from<LevelPiece> Piece>
class Paved : public Piece {
public:
    void Describe(Engine::Fields& fields) override {
        Piece::Describe(fields);
        fields("appearance", appearance);
    }

    ItemMeshes::Materials GetRendererMaterials() const override {
        return Paving::MaterialsOf(Piece::Theme(), appearance);
    }
    Engine::Asset<Engine::PhysicsMaterial> GetPhysicsMaterial() const override {
        return ItemMeshes::LoadPhysicsMaterial("Terrain");
    }

    TerrainAppearance appearance = TerrainAppearance::Normal;

protected:
    using Piece::Piece;

    std::string Label() const override { return Piece::Label() + " " + Engine::EnumName(appearance); }
    virtual bool HasOverlay() const { return true; }

    void Bake() override {
        if (HasOverlay()) Paving::AnimateOverlay(Piece::Renderer(), appearance);
        Paving::Dress(Piece::template Link<Terrain>(Piece::LevelObject()), appearance);
        Piece::Bake();
    }
};

}  // namespace Vessa
