/*
 * Turns the live particles into sprites on a canvas mesh. BuildMesh places them in the local plane
 * and leaves outline and colour to the system's ParticleLook.
 */
#include "engine/particles/ParticleGraphic.h"

#include "engine/canvas/Sprite.h"
#include "engine/particles/ParticleSystem.h"

namespace Engine {

void ParticleGraphic::Awake() {
    Graphic::Awake();
    takesTouches = false;
    system = GetComponent<ParticleSystem>();
}

bool ParticleGraphic::HasLookChanged() const {
    // The flag holds what the last build drew, so one more rebuild follows the death of the last
    // particle and wipes it from the canvas.
    return showsParticles || (system && system->ParticleCount() > 0);
}

void ParticleGraphic::BuildMesh(CanvasMesh& mesh) {
    showsParticles = system && system->ParticleCount() > 0;
    if (!showsParticles) return;
    const ParticleLook& look = system->look;
    // Loads again only when the picture's name has changed since the last build.
    if (std::exchange(spritePath, look.picture) != look.picture) sprite = Assets::Load<Sprite>(look.picture);

    const Matrix4 toLocal = system->worldSpace ? GetTransform().WorldToLocal() : Matrix4();
    for (const Particle& particle : system->Particles()) {
        const Vector2 centre(Math::MultiplyPoint(toLocal, particle.position));
        const auto [size, degrees] =
            look.OutlineOf(particle, Vector2(Math::MultiplyVector(toLocal, particle.velocity)));
        mesh.AddSprite(sprite, Rect::Between(centre - size / 2.0f, centre + size / 2.0f),
                       color * look.ColorOf(particle), degrees);
    }
}

}  // namespace Engine
