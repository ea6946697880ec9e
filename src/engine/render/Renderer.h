#pragma once

#include <map>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Roster.h"

namespace Engine {

/// Something that cameras draw, with a material in each of its slots.
class Renderer : public Roster<Renderer> {
public:
    using Materials = std::vector<Asset<Material>>;
    /// In a template, one material or a list of them.
    struct Slots : Materials {};

    static constexpr int allSlots = -1;

    /// The layer of each of `All()`, in the same order, so that a camera can pass over those on other layers without
    /// reading them.
    static const std::vector<int>& Layers();

    void Describe(Fields& fields) override;

    /// The box in the world outside which nothing of it shows.
    [[nodiscard]] virtual Bounds WorldBounds() const = 0;
    /// Adds what it draws. Called for each camera and light that may see it.
    virtual void Collect(DrawList& list) = 0;

    [[nodiscard]] const Materials& SharedMaterials() const { return slots; }
    /// With no materials nothing is drawn.
    void SetSharedMaterials(Materials materials) { slots = {std::move(materials)}; }
    /// Null when there is no such slot.
    [[nodiscard]] Asset<Material> SharedMaterial(int slot = 0) const;
    void SetSharedMaterial(Asset<Material> material, int slot = 0);
    /// The slot's material for changing: the first call puts a copy in the place of the shared one.
    Asset<Material> OwnMaterial(int slot = 0);
    const Materials& OwnMaterials();

    /// Values that take the place of the material's for this renderer only. A slot's own replace those for all slots.
    MaterialProperties& Overrides(int slot = allSlots) { return overrides[slot]; }
    void ClearOverrides() { overrides.clear(); }

    bool castShadows = true;
    bool receiveShadows = true;
    int sortingOrder = 0;

protected:
    explicit Renderer(Asset<Material> material = Material::Default()) : slots{{std::move(material)}} {}

    void OnEnable() override;
    void OnDisable() override;
    void OnLayerChanged() override;

    /// A submesh with the material and overrides of a slot.
    [[nodiscard]] DrawItem Item(const Mesh& mesh, const Matrix4& matrix, int slot = 0, int submesh = 0) const;

private:
    Slots slots;
    Materials ownCopies;
    std::map<int, MaterialProperties> overrides;
};

template <>
struct FieldTraits<Renderer::Slots> {
    static void Read(Renderer::Slots& slots, const Json& json, const ReadContext& context);
    static Json Write(const Renderer::Slots& slots) { return slots.size(); }
};

}  // namespace Engine
