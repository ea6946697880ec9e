#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace Engine {
class Material;
class Renderer;
}  // namespace Engine

/// The materials that one kind of course object wears, slot by slot.
class MaterialSet {
public:
    using Material = std::shared_ptr<Engine::Material>;
    using Materials = std::vector<Material>;

    struct Slot {
        std::string_view name;
        Material* material;
    };
    using SlotList = std::vector<Slot>;

    virtual ~MaterialSet() = default;

    virtual SlotList NamedSlots() = 0;
    /// The materials in the order of the wearer's submeshes.
    virtual Materials Slots() const { return InDeclaredOrder(); }

    bool IsValid() const;
    bool ContainsDefaultMaterials() const;
    /// These two take a set of the same class.
    void CopyFrom(const MaterialSet& other);
    bool IsSameAs(const MaterialSet& other) const { return InDeclaredOrder() == other.InDeclaredOrder(); }

    /// What the theme editor fills new slots with; none in the game.
    static inline Material placeholder;

private:
    Materials InDeclaredOrder() const;
};

template <class Set>
struct MaterialSetOf : MaterialSet {
    static std::shared_ptr<Set> CreateDefaultInstance(const Material& defaultMaterial) {
        auto set = std::make_shared<Set>();
        for (const Slot& slot : set->NamedSlots()) *slot.material = defaultMaterial;
        return set;
    }
};

namespace Vessa {

/// Gives a renderer a set's materials. Without a set, it keeps those it has.
void Dress(Engine::Renderer* renderer, const std::shared_ptr<const MaterialSet>& set);

}  // namespace Vessa
