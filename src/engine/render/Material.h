#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/MaterialProperties.h"

namespace Engine {

class Json;

/// Lower queues are drawn first. Up to `lastOpaque` things are drawn front to back and before the sky.
namespace RenderQueue {
constexpr int opaque = 2000;
constexpr int lastOpaque = 2500;
constexpr int transparent = 3000;
}  // namespace RenderQueue

/// How a surface looks: a shader, the values it reads, and how it is laid over the picture.
class Material : public MaterialProperties {
public:
    enum class Blend { Opaque, Alpha, Additive, Invisible };
    enum class Cull { Back, Front, None };
    /// What is done with "_StencilRef": written wherever the surface shows, or compared before it may show.
    enum class Stencil { Off, Write, Equal, NotEqual };

    /// With this keyword, ever more of the surface is eaten away as `dissolveAmount` rises; at 0.7 all of it.
    static constexpr std::string_view dissolveKeyword = "DISSOLVE";
    static constexpr std::string_view dissolveAmount = "_Dissolve";
    /// With this keyword, only depth is drawn, as into a shadow map: the surface's shape is all that is read.
    static constexpr std::string_view depthOnlyKeyword = "DEPTH_ONLY";

    /// A white, lit, opaque material. The shader is a file under Shaders/.
    explicit Material(std::string shader = "Standard");

    /// As an asset, a material is JSON, or just a colour such as "FF5460"; docs/content.md gives the format.
    static std::shared_ptr<Material> FromPath(std::string_view path);
    static std::shared_ptr<Material> FromJson(const Json& json);
    /// The shared material that shows a model's own colours.
    static std::shared_ptr<Material> Default();
    /// The shared material of lines, sprites and particles: unlit, blended and two-sided.
    static std::shared_ptr<Material> DefaultUnlit();
    std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

    Color MainColor() const { return GetColor("_BaseColor"); }
    void SetMainColor(Color color) { SetColor("_BaseColor", color); }
    std::shared_ptr<Texture> MainTexture() const { return GetTexture("_BaseMap"); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture("_BaseMap", std::move(texture)); }

    bool IsKeywordEnabled(std::string_view keyword) const;
    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);

    /// Also sets the queue and the depth writes that usually go with it.
    void SetBlend(Blend mode);

    bool operator==(const Material&) const = default;

    std::string name;
    std::string shader;
    int queue = RenderQueue::opaque;
    Blend blend = Blend::Opaque;
    Cull cull = Cull::Back;
    Stencil stencil = Stencil::Off;
    bool depthTest = true;
    bool depthWrite = true;
    bool lit = true;
    bool fog = true;

private:
    std::vector<std::string> keywords;
};

}  // namespace Engine
