/*
 * Draws a system's particles as quads that face the camera or lie flat. When there are particles,
 * Collect rebuilds the one mesh with its vertices already in world space, which is why it is added
 * with an identity matrix. The picture and the blend are read only when Awake makes the material,
 * so later changes to them do not show here.
 */
#include "engine/particles/ParticleRenderer.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

// The corners run around the quad, so the two triangles share the diagonal from 0 to 2. They serve
// as texture coordinates and, less 0.5, as offsets from the centre.
constexpr std::array<Vector2, 4> corners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
constexpr std::array<std::uint32_t, 6> quadIndices{0, 1, 2, 0, 2, 3};

}  // namespace

REGISTER_COMPONENT(ParticleRenderer);

ParticleRenderer::ParticleRenderer() : Renderer(nullptr) {
    castShadows = receiveShadows = false;
}

void ParticleRenderer::Awake() {
    system = GetComponent<ParticleSystem>();
    // A material that is already set is kept, and the look's picture and blend are then not
    // applied.
    if (system && !SharedMaterial()) MakeMaterial();
}

void ParticleRenderer::MakeMaterial() {
    const auto material = Material::DefaultUnlit()->Copy();
    material->SetMainTexture(Assets::Load<Texture>(system->look.picture));
    if (system->look.additive) material->SetBlend(Material::Blend::Additive);
    SetSharedMaterial(material);
}

Matrix4 ParticleRenderer::ParticlesToWorld() const {
    return system->worldSpace ? Matrix4() : GetTransform().LocalToWorld();
}

Bounds ParticleRenderer::WorldBounds() const {
    // Without particles the extremes below would keep their inverted starting values, so a box of
    // no size at the object is returned.
    if (!system || system->ParticleCount() == 0) return Bounds::Around(GetTransform().Position(), {});
    const Matrix4 toWorld = ParticlesToWorld();
    Vector3 min(std::numeric_limits<float>::max());
    Vector3 max = -min;
    float reach = 0;
    for (const Particle& particle : system->Particles()) {
        const Vector3 position = Math::MultiplyPoint(toWorld, particle.position);
        min = glm::min(min, position);
        max = glm::max(max, position);
        reach = std::max(reach, particle.size);
    }
    reach *= std::abs(GetTransform().LossyScale().x) * std::max(system->look.aspect, 1.0f);
    return Bounds::Around((min + max) / 2.0f, max - min + 2 * reach);
}

void ParticleRenderer::Collect(DrawList& list) {
    if (!system || system->ParticleCount() == 0) return;
    if (system->look.flat) {
        BuildMesh(GetTransform().Right(), GetTransform().Forward());
    } else {
        BuildMesh(list.GetView().right, list.GetView().up);
    }
    list.Add(Item(mesh, Matrix4()));
}

void ParticleRenderer::BuildMesh(const Vector3& right, const Vector3& up) {
    const Matrix4 toWorld = ParticlesToWorld();
    const float scale = GetTransform().LossyScale().x;
    mesh.Clear();
    Mesh::Lists& lists = mesh.Edit();
    auto& indices = lists.submeshes.emplace_back();
    for (const Particle& particle : system->Particles()) {
        const Vector3 centre = Math::MultiplyPoint(toWorld, particle.position);
        const Vector3 heading = Math::MultiplyVector(toWorld, particle.velocity);
        // A vector times a matrix in glm is its dot product with each column: here the shares of
        // the velocity along right and up. The speed is taken before the transform, because the
        // system's scale is applied to the whole outline below and would otherwise count twice in
        // the stretch.
        const Vector2 seen = Math::Normalized(heading) * Math::length(particle.velocity) * glm::mat2x3(right, up);
        const auto [size, degrees] = system->look.OutlineOf(particle, seen);
        const Vector2 turn(std::cos(degrees * Math::degToRad), std::sin(degrees * Math::degToRad));
        const Vector3 across = (right * turn.x + up * turn.y) * size.x * scale;
        const Vector3 along = (up * turn.x - right * turn.y) * size.y * scale;

        // Must come before the corners are added, while the number of positions is still the index
        // of this quad's first vertex. The second quad gets 4, 5, 6, 4, 6, 7.
        for (const std::uint32_t index : quadIndices)
            indices.push_back(static_cast<std::uint32_t>(lists.positions.size()) + index);
        for (const Vector2& corner : corners) {
            lists.positions.push_back(centre + across * (corner.x - 0.5f) + along * (corner.y - 0.5f));
            lists.uvs.push_back(corner);
        }
        // Fills only the four new entries; earlier quads keep their colours.
        lists.colors.resize(lists.positions.size(), system->look.ColorOf(particle));
    }
    mesh.Changed();
}

}  // namespace Engine
