#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace Engine {

class Texture;

/// Named values for a shader's uniforms: a material's own, one renderer's overrides, or the global ones.
/// "_Color" is another name for "_BaseColor", and "_MainTex" for "_BaseMap". What is not set reads as zero.
class MaterialProperties {
public:
    struct Value {
        Vector4 numbers{0.0f};
        std::shared_ptr<Texture> texture;

        bool operator==(const Value&) const = default;
    };

    /// What every shader sees where its material says nothing.
    static MaterialProperties& Global();

    bool HasProperty(std::string_view name) const { return Find(name) != nullptr; }
    const Value* Find(std::string_view name) const;
    bool IsEmpty() const { return values.empty(); }
    void Clear() { values.clear(); }

    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    Vector4 GetVector(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    /// The names that hold a texture, in alphabetical order.
    std::vector<std::string> TexturePropertyNames() const;
    /// A texture's tiling (xy) and offset (zw) are the vector named like it with "_ST" added.
    Vector2 GetTextureScale(std::string_view name) const;
    Vector2 GetTextureOffset(std::string_view name) const;

    void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0.0f, 0.0f, 0.0f}); }
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetVector(std::string_view name, Vector4 value);
    void SetColor(std::string_view name, Color value) { SetVector(name, {value.r, value.g, value.b, value.a}); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
    void SetTextureScale(std::string_view name, Vector2 scale);
    void SetTextureOffset(std::string_view name, Vector2 offset);

    bool operator==(const MaterialProperties&) const = default;

private:
    std::map<std::string, Value, std::less<>> values;
};

}  // namespace Engine
