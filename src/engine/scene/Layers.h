#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/Fields.h"

namespace Engine {

/// A set of layers. In templates: a list of names, "Everything", or {"except": [names]}.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask Everything() { return {~0U}; }
    static constexpr LayerMask Of(int layer) { return {layer < 0 ? 0U : 1U << (static_cast<unsigned>(layer) % 32U)}; }
    static LayerMask Named(std::initializer_list<std::string_view> names);

    [[nodiscard]] constexpr bool Contains(int layer) const { return (bits & Of(layer).bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;
};

template <>
struct FieldTraits<LayerMask> {
    static void Read(LayerMask& mask, const Json& json, const ReadContext& context);
    static Json Write(LayerMask mask) { return mask.bits; }
};

/// The names of the 32 layers, from the asset "Settings/Layers".
namespace Layers {

inline constexpr int count = 32;

/// -1 when no layer has that name.
int NameToLayer(std::string_view name);
std::string LayerToName(int layer);
/// The layer that a name or number in a data file stands for.
int Read(const Json& json);

}  // namespace Layers
}  // namespace Engine
