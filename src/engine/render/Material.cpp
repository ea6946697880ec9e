/*
 * Builds materials from a colour or from JSON, and keeps the settings that depend on each other in
 * step. JSON starts from a copy of its base, takes the blend, then hands each other key to the
 * shader's values or to the material's own fields. What a key doesn't name therefore stays as the
 * base had it.
 */
#include "engine/render/Material.h"

#include <algorithm>
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/core/Format.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

/// Plain words for the standard shader's properties.
constexpr std::pair<std::string_view, std::string_view> shorthands[]{
    {"color", "_BaseColor"}, {"texture", "_BaseMap"}, {"overlay", "_OverlayTex"},    {"emission", "_EmissionColor"},
    {"gloss", "_Gloss"},     {"metal", "_Metal"},     {"reflection", "_Reflection"}, {"scroll", "_Scroll"},
    {"cutoff", "_Cutoff"},   {"stars", "_Stars"}};

/// A number, a list of numbers, a colour or a texture.
void ReadProperty(Material& material, std::string_view name, const Json& value) {
    if (value.IsNumber()) {
        material.SetFloat(name, value.AsFloat());
    } else if (value.IsArray()) {
        // Numbers that the list leaves out stay zero: [2, 3] is stored as (2, 3, 0, 0).
        Vector4 numbers(0.0f);
        if (value.Size() > 4) value.Fail("expected at most four numbers");
        for (size_t i = 0; i < value.Size(); ++i) numbers[static_cast<int>(i)] = value.At(i).AsFloat();
        material.SetVector(name, numbers);
    } else if (value.IsString() && Color::Parse(value.AsString())) {
        // Tried before the texture, so a string that reads as a colour is never looked up as an
        // asset.
        material.SetColor(name, ValueOf<Color>(value));
    } else {
        material.SetTexture(name, ValueOf<Asset<Texture>>(value));
    }
}

void ReadSetting(Material& material, std::string_view key, const Json& value) {
    Fields fields;
    fields("name", material.name)("shader", material.shader)("queue", material.queue)("cull", material.cull);
    fields("stencil", material.stencil)("depthTest", material.depthTest)("depthWrite", material.depthWrite);
    fields("lit", material.lit)("fog", material.fog);
    const auto field = std::ranges::find(fields.List(), key, &Fields::Field::name);
    // Fail must not return, as the end of the list would be dereferenced next.
    if (field == fields.List().end()) value.Fail(fmt::format("a material has no \"{}\"", key));
    field->type->read(field->value, value, {});
}

}  // namespace

Material::Material(std::string shader) : shader(std::move(shader)) {
    // A colour that is not set reads as zero, which would be black and fully transparent.
    SetMainColor(Color::white);
}

std::shared_ptr<Material> Material::FromPath(std::string_view path) {
    const auto color = Color::Parse(path);
    if (!color) return nullptr;
    auto material = std::make_shared<Material>();
    material->name = path;
    material->SetMainColor(*color);
    // Only a see-through colour leaves the opaque queue and stops writing depth.
    if (color->a < 1.0f) material->SetBlend(Blend::Alpha);
    return material;
}

std::shared_ptr<Material> Material::FromJson(const Json& json) {
    // The copy keeps the changes below out of the base, which others may share.
    auto material = ValueOf(json["base"], Default())->Copy();
    material->name = json.Place();
    // Goes before the other keys, whatever their order in the file, as it overwrites queue and
    // depthWrite: an alpha blend with a queue of 2600 ends at 2600, not 3000.
    if (json.Has("blend")) material->SetBlend(ValueOf<Blend>(json["blend"]));
    for (const auto& [key, value] : json.Members()) {
        const auto* shorthand = std::ranges::find(shorthands, key, [](const auto& entry) { return entry.first; });
        if (shorthand != std::end(shorthands)) {
            ReadProperty(*material, shorthand->second, value);
        } else if (key.starts_with('_')) {
            ReadProperty(*material, key, value);
        } else if (key == "tiling") {
            material->SetTextureScale("_BaseMap", ValueOf<Vector2>(value));
        } else if (key == "offset") {
            material->SetTextureOffset("_BaseMap", ValueOf<Vector2>(value));
        } else if (key == "keywords") {
            for (const Json& keyword : value.Elements()) material->EnableKeyword(keyword.AsString());
        } else if (key != "base" && key != "blend") {
            ReadSetting(*material, key, value);
        }
    }
    // Checked only where this JSON names a shader itself; one taken over from the base is not
    // looked up again.
    if (json.Has("shader") && !Assets::FileExists(fmt::format("Shaders/{}.glsl", material->shader))) {
        json["shader"].Fail("there is no such shader");
    }
    return material;
}

std::shared_ptr<Material> Material::Default() {
    // Every caller gets this same object, so whoever wants to change it takes a Copy first.
    static const auto material = std::make_shared<Material>();
    return material;
}

std::shared_ptr<Material> Material::DefaultUnlit() {
    static const auto material = [] {
        auto unlit = std::make_shared<Material>();
        unlit->SetBlend(Blend::Alpha);
        unlit->cull = Cull::None;
        unlit->lit = false;
        return unlit;
    }();
    return material;
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::ranges::find(keywords, keyword) != keywords.end();
}

void Material::EnableKeyword(std::string_view keyword) {
    // Each keyword is held once, in the order of enabling. That order counts when materials are
    // compared.
    if (!IsKeywordEnabled(keyword)) keywords.emplace_back(keyword);
}

void Material::DisableKeyword(std::string_view keyword) {
    std::erase(keywords, keyword);
}

void Material::SetBlend(Blend mode) {
    blend = mode;
    // Replaces whatever queue and depthWrite held. Invisible keeps the opaque queue, 2000, but
    // writes no depth.
    depthWrite = mode == Blend::Opaque;
    queue = mode == Blend::Alpha || mode == Blend::Additive ? RenderQueue::transparent : RenderQueue::opaque;
}

}  // namespace Engine
