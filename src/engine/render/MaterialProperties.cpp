/*
 * Keeps numbers and textures in one map, under one name for each property: lookups and writes both
 * pass through Canonical, so either alias reaches the same entry. A texture's tiling is an entry
 * of its own, and outlasts a change of the texture.
 */
#include "engine/render/MaterialProperties.h"

#include <utility>

namespace Engine {
namespace {

std::string_view Canonical(std::string_view name) {
    if (name == "_Color") return "_BaseColor";
    // Whole names are compared, so the tiling of "_MainTex" needs its own line.
    if (name == "_MainTex") return "_BaseMap";
    if (name == "_MainTex_ST") return "_BaseMap_ST";
    return name;
}

std::string TilingName(std::string_view texture) {
    return std::string(texture) + "_ST";
}

}  // namespace

MaterialProperties& MaterialProperties::Global() {
    static MaterialProperties global;
    return global;
}

const MaterialProperties::Value* MaterialProperties::Find(std::string_view name) const {
    // The pointer leads into the map, and must not be kept past a Clear.
    const auto found = values.find(Canonical(name));
    return found == values.end() ? nullptr : &found->second;
}

Vector4 MaterialProperties::GetVector(std::string_view name) const {
    if (const Value* value = Find(name)) return value->numbers;
    // A tiling that is not set means scale 1 and offset 0; zeros would shrink the texture's
    // coordinates to one point.
    return name.ends_with("_ST") ? Vector4(1, 1, 0, 0) : Vector4(0.0f);
}

Color MaterialProperties::GetColor(std::string_view name) const {
    const Vector4 numbers = GetVector(name);
    return {numbers.x, numbers.y, numbers.z, numbers.w};
}

std::shared_ptr<Texture> MaterialProperties::GetTexture(std::string_view name) const {
    const Value* value = Find(name);
    return value != nullptr ? value->texture : nullptr;
}

std::vector<std::string> MaterialProperties::TexturePropertyNames() const {
    std::vector<std::string> names;
    for (const auto& [name, value] : values) {
        if (value.texture) names.push_back(name);
    }
    return names;
}

Vector2 MaterialProperties::GetTextureScale(std::string_view name) const {
    return {GetVector(TilingName(name))};
}

Vector2 MaterialProperties::GetTextureOffset(std::string_view name) const {
    const Vector4 tiling = GetVector(TilingName(name));
    return {tiling.z, tiling.w};
}

void MaterialProperties::SetVector(std::string_view name, Vector4 value) {
    // An entry holds one kind of value: setting numbers lets go of its texture, and setting a
    // texture zeroes its numbers.
    values[std::string(Canonical(name))] = {value, nullptr};
}

void MaterialProperties::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    // A null texture still leaves an entry, so HasProperty says true afterwards.
    values[std::string(Canonical(name))] = {Vector4(0.0f), std::move(texture)};
}

void MaterialProperties::SetTextureScale(std::string_view name, Vector2 scale) {
    // Both halves share one vector, so the other is read back first: scale (2, 2) on a fresh name
    // stores (2, 2, 0, 0).
    SetVector(TilingName(name), {scale, GetTextureOffset(name)});
}

void MaterialProperties::SetTextureOffset(std::string_view name, Vector2 offset) {
    SetVector(TilingName(name), {GetTextureScale(name), offset});
}

}  // namespace Engine
