/*
 * Turns a mesh into a picture framed by the sphere round it. `Of` measures that sphere and gives
 * the texture a callback; when this runs, `DrawInto` places the camera from the sphere and the
 * angles and renders through the shared scene pass. `FromJson` reads the same inputs from content
 * and hands them to `Of`.
 */
#include "engine/render/Portrait.h"

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/ScenePass.h"
#include "engine/render/gl/Target.h"

namespace Engine {
namespace {

constexpr float fieldOfView = 22.0f * Math::degToRad;
constexpr float margin = 1.02f;
constexpr float shadowStrength = 0.3f;

struct Recipe {
    void Describe(Fields& fields) { fields("model", model)("materials", materials)("size", size)("angles", angles); }

    Asset<Mesh> model;
    Renderer::Slots materials;
    int size = 256;
    Vector2 angles = Portrait::usualAngles;
};

}  // namespace

std::shared_ptr<RenderTexture> Portrait::Of(const std::shared_ptr<Mesh>& mesh, int size, Vector2 angles,
                                            std::vector<std::shared_ptr<Material>> materials) {
    // A short list is filled up with the default material and a long one cut, so each slot drawn
    // below has its submesh.
    materials.resize(mesh->SubmeshCount(), Material::Default());
    Portrait portrait{.centre = mesh->LocalBounds().Center(), .radius = 0.0f, .angles = angles};
    for (const Vector3& position : mesh->Read().positions) {
        portrait.radius = std::max(portrait.radius, Math::distance(position, portrait.centre));
    }
    // Draw items take bare pointers, so the capture keeps the mesh and materials alive until the
    // texture is drawn.
    portrait.collect = [mesh, materials](DrawList& list) {
        for (int i = 0; i < std::ssize(materials); ++i) list.Add({mesh.get(), i, materials[i].get()});
    };
    auto texture = std::make_shared<RenderTexture>(size, size, true);
    texture->drawOnce = [portrait](const RenderTexture& target) { portrait.DrawInto(target); };
    return texture;
}

std::shared_ptr<Texture> Portrait::FromJson(const Json& json) {
    const auto recipe = ValueOf<Recipe>(json);
    if (!recipe.model) json.Fail("expected a model");
    return Of(recipe.model, recipe.size, recipe.angles, recipe.materials);
}

void Portrait::DrawInto(const RenderTexture& texture) const {
    const Quaternion rotation = Math::Euler(angles.x, angles.y, 0.0f);
    // Without the floor, a mesh of no extent would put the near and far planes both at 0.
    const float reach = std::max(radius, 0.001f) * margin;
    // Sine, not tangent, as the edges of the view must touch the sphere's side: radius 1 gives
    // reach 1.02 and distance about 5.35, so depths run from about 4.33 to 6.37.
    const float distance = reach / std::sin(fieldOfView * 0.5f);
    const Vector2 size(texture.Width(), texture.Height());

    View view{.right = rotation * Math::right, .up = rotation * Math::up, .forward = rotation * Math::forward};
    view.position = centre - view.forward * distance;
    view.viewport = {0, 0, size.x, size.y};
    view.viewProjection = glm::perspective(fieldOfView, size.x / size.y, distance - reach, distance + reach) *
                          glm::inverse(Math::Compose(view.position, rotation));
    const gl::Lighting lighting{.toSun = gl::StudioSun(view.right, view.up, view.forward),
                                .shadowStrength = shadowStrength,
                                .shadowSphere = {centre, reach * 2.0f}};

    gl::Target& target = texture.Target();
    target.BeginMultisampling();
    gl::ScenePass::Shared().Draw(target,
                                 {view, lighting, [this](DrawList& list, bool) { collect(list); }, Color::clear});
    target.Resolve();
}

}  // namespace Engine
