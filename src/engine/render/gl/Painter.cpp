#include "engine/render/gl/Painter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <set>

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/gl/MeshBuffers.h"
#include "engine/render/gl/Rehearsal.h"
#include "engine/render/gl/ShadowMap.h"
#include "engine/render/gl/SurfaceShader.h"
#include "engine/render/gl/TextureStorage.h"

namespace Engine::gl {
namespace {

enum TextureUnit { ShadowUnit, SkyUnit, FirstMaterialUnit };

// The stencil bit of a covered pixel. Materials' own stencil values are never seen together with it: covering draws
// use no stencil, and the stencil is cleared once the camera below is drawn.
constexpr GLuint coveredMark = 0x80;

Vector3 Rgb(const Color& color) {
    return {color.r, color.g, color.b};
}

const MaterialProperties& HolderOf(const DrawItem& item, std::string_view name) {
    if (item.overrides && item.overrides->HasProperty(name)) return *item.overrides;
    if (item.material->HasProperty(name)) return *item.material;
    return MaterialProperties::Global();
}

bool IsSet(const DrawItem& item, std::string_view name) {
    const MaterialProperties::Value* value = HolderOf(item, name).Find(name);
    return value && (value->texture || value->numbers != Vector4(0.0f));
}

const Texture* PanoramaOf(const Lighting& lighting) {
    return lighting.sky ? lighting.sky->MainTexture().get() : nullptr;
}

/// What a panorama gives the light from above, from the horizon and from below: its mean colours at three heights.
struct SkyColors {
    std::weak_ptr<const Texture> panorama;
    std::array<Vector3, 3> colors;
    /// Whether the colours are the panorama's own, not those it stands in for.
    bool measured = false;
};

constexpr std::array skyHeights{0.75f, 0.5f, 0.25f};

/// Kept, as the panorama's pixels go once it is uploaded.
const SkyColors& SkyColorsOf(const std::shared_ptr<const Texture>& panorama, const std::array<Vector3, 3>& fallback) {
    static std::vector<SkyColors> known;
    std::erase_if(known, [](const SkyColors& entry) { return entry.panorama.expired(); });
    for (const SkyColors& entry : known) {
        if (entry.panorama.lock() == panorama) return entry;
    }
    constexpr int samples = 16;
    const Bitmap& bitmap = panorama->Pixels();
    SkyColors& entry = known.emplace_back(SkyColors{panorama, fallback});
    if (bitmap.pixels.empty()) return entry;
    for (std::size_t i = 0; i < skyHeights.size(); ++i) {
        const auto row = static_cast<int>(skyHeights[i] * static_cast<float>(bitmap.height));
        Vector3 sum(0.0f);
        for (int x = 0; x < samples; ++x) sum += Rgb(bitmap.At(x * bitmap.width / samples, row).ToColor());
        entry.colors[i] = sum / static_cast<float>(samples);
    }
    entry.measured = true;
    return entry;
}

const std::array<Vector3, 3> fallbackSky{Rgb(Color::Hex(0x8FC1FF)), Rgb(Color::Hex(0xF0F6FF)),
                                         Rgb(Color::Hex(0x9AA6C8))};

/// What the software driver prepares code for, besides the shader: the state that a draw sets, and which of the
/// pictures that it reads have sides that are powers of two.
struct DrawState {
    const Program* program;
    Material::Blend blend;
    bool depthTest;
    bool depthWrite;
    GLenum depthFunction;
    Material::Stencil stencil;
    Cover cover;
    uint32_t evenPictures;

    // NOLINTNEXTLINE(modernize-use-nullptr): the check misreads the comparison that the compiler writes itself.
    auto operator<=>(const DrawState&) const = default;
};

std::set<DrawState>& SeenStates() {
    static std::set<DrawState> seen;
    return seen;
}

bool IsEven(const Texture& texture) {
    return std::has_single_bit(static_cast<unsigned>(texture.Width())) &&
           std::has_single_bit(static_cast<unsigned>(texture.Height()));
}

/// Returns which of the material's pictures have sides that are powers of two, a bit for each.
uint32_t SetProperties(const Program& program, const DrawItem& item) {
    int unit = FirstMaterialUnit;
    uint32_t evenPictures = 0;
    for (const auto& [name, uniform] : program.Uniforms()) {
        if (!name.starts_with('_')) continue;
        const MaterialProperties& holder = HolderOf(item, name);
        const Vector4 value = holder.GetVector(name);
        switch (uniform.type) {
            case GL_FLOAT: glUniform1fv(uniform.location, 1, &value.x); break;
            case GL_FLOAT_VEC2: glUniform2fv(uniform.location, 1, &value.x); break;
            case GL_FLOAT_VEC3: glUniform3fv(uniform.location, 1, &value.x); break;
            case GL_FLOAT_VEC4: glUniform4fv(uniform.location, 1, &value.x); break;
            case GL_SAMPLER_2D: {
                const auto texture = holder.GetTexture(name);
                const Texture& picture = texture ? *texture : *Texture::White();
                BindTexture(unit, picture);
                if (IsEven(picture)) evenPictures |= 1U << (unit - FirstMaterialUnit);
                glUniform1i(uniform.location, unit++);
                break;
            }
            default: glUniform1i(uniform.location, static_cast<GLint>(value.x)); break;
        }
    }
    return evenPictures;
}

}  // namespace

void Painter::Draw(const DrawItem& item, std::span<const Matrix4> instances) {
    Draw(item, instances, GL_LEQUAL);
}

void Painter::Draw(const DrawItem& item, std::span<const Matrix4> instances, GLenum depthTest) {
    SurfaceShader* const shader = SurfaceShader::Named(item.material->shader);
    const Program* program =
        shader ? shader->Variant([&](std::string_view name) { return IsSwitchOn(name, item, *shader); }) : nullptr;
    if (!program) return;
    program->Use();
    if (std::ranges::count(prepared, program) == 0) {
        prepared.push_back(program);
        SetFrameUniforms(*program);
    }
    if (shadowMap) {
        glActiveTexture(GL_TEXTURE0 + ShadowUnit);
        glBindTexture(GL_TEXTURE_2D, shadowMap->Texture());
    }
    if (program->Uniforms().contains("skyMap")) BindTexture(SkyUnit, *PanoramaOf(lighting));
    const uint32_t evenPictures = SetProperties(*program, item);
    SetBlending(*program, *item.material);
    if (shadowMap) {
        const float strength = item.receiveShadows ? lighting.shadowStrength : 0.0f;
        program->Set("shadow", Vector3(strength, shadowMap->TexelSize(), shadowMap->TexelReach()));
    }
    SetState(item, glm::determinant(glm::mat3(instances.front())) < 0.0f, depthTest);
    const Material& material = *item.material;
    // Alpha and additive blends set the same state, and the uniform of the blending tells them apart.
    const Material::Blend blend = material.blend == Material::Blend::Additive ? Material::Blend::Alpha : material.blend;
    if (!Rehearsal::IsOn())
        SeenStates().insert({program, blend, material.depthTest, material.depthWrite, depthTest, material.stencil,
                             cover, evenPictures});
    MeshBuffers::Of(*item.mesh).Draw(item.submesh, instances);
}

void Painter::SetState(const DrawItem& item, bool mirrored, GLenum depthTest) const {
    const Material& material = *item.material;
    const GLboolean visible = material.blend == Material::Blend::Invisible ? GL_FALSE : GL_TRUE;
    glColorMask(visible, visible, visible, visible);
    Enable(GL_BLEND, material.blend != Material::Blend::Opaque);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Enable(GL_DEPTH_TEST, material.depthTest);
    glDepthFunc(depthTest);
    glDepthMask(material.depthWrite ? GL_TRUE : GL_FALSE);
    Enable(GL_CULL_FACE, material.cull != Material::Cull::None);
    glCullFace(material.cull == Material::Cull::Front ? GL_FRONT : GL_BACK);
    // Turned upside down, the picture mirrors every triangle.
    glFrontFace(mirrored != view.upsideDown ? GL_CCW : GL_CW);
    SetStencil(item);
}

void Painter::SetStencil(const DrawItem& item) const {
    using enum Material::Stencil;
    const Material::Stencil mode = item.material->stencil;
    Enable(GL_STENCIL_TEST, mode != Off || cover != Cover::Ignore);
    if (mode == Off && cover != Cover::Ignore) {
        glStencilFunc(cover == Cover::Mark ? GL_ALWAYS : GL_EQUAL, cover == Cover::Mark ? coveredMark : 0, coveredMark);
        const GLenum kept = cover == Cover::AvoidAndForget ? GL_ZERO : GL_KEEP;
        glStencilOp(kept, kept, cover == Cover::Mark ? GL_REPLACE : kept);
    }
    if (mode == Off) return;
    // The buffer has 8 bits, and 0 means "nothing written", so references wrap round within 1..255.
    constexpr int highest = 255;
    const auto reference = static_cast<int>(HolderOf(item, "_StencilRef").GetFloat("_StencilRef"));
    glStencilFunc(mode == Write ? GL_ALWAYS : (mode == Equal ? GL_EQUAL : GL_NOTEQUAL),
                  reference > 0 ? (reference - 1) % highest + 1 : 0, highest);
    glStencilOp(GL_KEEP, GL_KEEP, mode == Write ? GL_REPLACE : GL_KEEP);
}

void Painter::FarWhereUncovered(const View& view) {
    static const Material far = [] {
        Material material;
        material.EnableKeyword(Material::depthOnlyKeyword);
        material.blend = Material::Blend::Invisible;
        material.cull = Material::Cull::None;
        return material;
    }();
    View flat = view;
    flat.viewProjection = Math::Compose(Math::zero, Math::identity, Vector3(2.0f));
    // Whatever depth the square has, it lands at the far plane.
    glDepthRangef(1.0f, 1.0f);
    const Matrix4 identity(1.0f);
    // It clears the stencil as it goes, which spares a pass over the screen of its own.
    Painter(flat, {}, nullptr, Cover::AvoidAndForget)
        .Draw({.mesh = Mesh::Quad().get(), .material = &far}, {&identity, 1}, GL_ALWAYS);
    glDepthRangef(0.0f, 1.0f);
    ResetState();
}

int Painter::StatesSeen() {
    return static_cast<int>(SeenStates().size());
}

void Painter::ResetState() {
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(~0U);
    for (const GLenum capability : {GL_BLEND, GL_DEPTH_TEST, GL_CULL_FACE, GL_STENCIL_TEST}) glDisable(capability);
    glActiveTexture(GL_TEXTURE0);
}

bool Painter::IsSwitchOn(std::string_view name, const DrawItem& item, const SurfaceShader& shader) const {
    constexpr std::string_view propertyMark = "HAS";
    const Material& material = *item.material;
    // A depth-only stage has no fragment code and only places its vertices, so no other switch may tell two apart.
    if (material.IsKeywordEnabled(Material::depthOnlyKeyword) && name != Material::depthOnlyKeyword &&
        name != "AT_INFINITY")
        return false;
    // What the file defines itself needs no definition; and the switches of the light, on a shader that goes without
    // it, would each be another variant of the same code.
    if (shader.Defines(name)) return false;
    const bool lit = material.lit && !shader.Defines("UNLIT");
    if (name == "HAS_Reflection" && (!PanoramaOf(lighting) || !lit)) return false;
    // Unlit and dissolving surfaces always read their base map, white where they have none: their pixels pay for a
    // lookup, and the driver keeps one program for each of them instead of two, about a megabyte apiece.
    if (name == "HAS_BaseMap" && (!lit || material.IsKeywordEnabled(Material::dissolveKeyword))) return true;
    if (name.starts_with("HAS_")) return IsSet(item, name.substr(propertyMark.size()));
    if (name == "UNLIT") return !lit;
    if (name == "NO_FOG") return !material.fog;
    if (name == "AT_INFINITY") return &material == lighting.sky;
    // What takes no shadows is told so by the shadows' strength, so that it shares the shadowed code.
    if (name == "SHADOWED") return shadowMap && lit;
    // Only shadowed surfaces read the shadow map, so the others need no second variant for the finer shadows.
    if (name == "FINE_SHADOWS") return !IsSparing() && IsSwitchOn("SHADOWED", item, shader);
    if (name == "GLOSSY")
        return lit && (IsSet(item, "_Gloss") || IsSet(item, "_Metal") || MeshBuffers::Of(*item.mesh).IsGlossy());
    return material.IsKeywordEnabled(name);
}

void Painter::SetBlending(const Program& program, const Material& material) const {
    // One variant serves every blend: a uniform tells it what the alpha does.
    using enum Material::Blend;
    const bool additive = material.blend == Additive;
    const bool blended = additive || material.blend == Alpha;
    program.Set("blending", Vector2(blended ? 1.0f : 0.0f, additive ? 0.0f : 1.0f));
    program.Set("fogColor", additive ? Vector3(0.0f) : Rgb(lighting.fogColor));
}

void Painter::SetFrameUniforms(const Program& program) const {
    program.Set("viewProjection", view.viewProjection);
    program.Set("cameraPosition", view.position);
    const Vector4 area(view.viewport);
    // Upside down, the first row is the top one, so that a pixel's place in the picture comes out as it would upright.
    program.Set("viewport", view.upsideDown ? Vector4(area.x, area.y + area.w, area.z, -area.w) : area);
    program.Set("time", Time::Now());
    program.Set("toSun", lighting.toSun);
    program.Set("toLamp", Math::Normalized(view.up * 0.75f + view.right * 0.5f - view.forward * 0.45f));
    program.Set("sunColor", Rgb(lighting.sunColor));
    program.Set("ambientColor", Rgb(lighting.ambientColor));
    program.Set("contactSphere", lighting.contactSphere);
    program.Set("fogRamp", lighting.fogRamp);
    program.Set("skyMap", SkyUnit);
    const auto panorama = lighting.sky ? lighting.sky->MainTexture() : nullptr;
    const std::array<Vector3, 3>& sky = panorama ? SkyColorsOf(panorama, fallbackSky).colors : fallbackSky;
    program.Set("skyAbove", sky[0]);
    program.Set("skyHorizon", sky[1]);
    program.Set("skyBelow", sky[2]);
    if (!shadowMap) return;
    program.Set("shadowMap", ShadowUnit);
    program.Set("worldToShadow", shadowMap->WorldToMap());
}

float HiddenInFogBeyond(const Lighting& lighting, const Material* skyBehind) {
    // The skies that are made to meet their fog come within 3 of 255 in each channel at the horizon, the mean of its
    // row; those made to stand apart from it differ by 11 and more.
    constexpr float alike = 4.0f / 255.0f;
    constexpr float nowhere = std::numeric_limits<float>::infinity();
    if (!(lighting.fogRamp.x > 0.0f) || !skyBehind) return nowhere;
    const auto panorama = skyBehind->MainTexture();
    if (!panorama) return nowhere;
    const SkyColors& sky = SkyColorsOf(panorama, fallbackSky);
    const Vector3 apart = glm::abs(sky.colors[1] - Rgb(lighting.fogColor));
    if (!sky.measured || std::max({apart.x, apart.y, apart.z}) > alike) return nowhere;
    return (1.0f - lighting.fogRamp.y) / lighting.fogRamp.x;
}

bool TakesFog(const Material& material) {
    const SurfaceShader* shader = material.fog ? SurfaceShader::Named(material.shader) : nullptr;
    return shader && !shader->Defines("NO_FOG") && !shader->Defines("OWN_STAGES");
}

}  // namespace Engine::gl
