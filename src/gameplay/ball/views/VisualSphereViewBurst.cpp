/*
 * Finds a model's particles in its loaded parts and restarts them a moment after loading, provided
 * effects are on. The shared template does the timing, and each model supplies only
 * `FindParticles`. The octopus also switches its spring bones along with the effects.
 */
#include "gameplay/ball/views/VisualSphereViewBurst.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/ComponentType.h"
#include "gameplay/ball/views/SpringBone.h"

namespace Vessa {

REGISTER_COMPONENT(VisualSphereViewBomb);
REGISTER_COMPONENT(VisualSphereViewOctopus);
REGISTER_COMPONENT(VisualSphereViewPumpkin);
REGISTER_COMPONENT(VisualSphereViewSkull);

namespace {

/// The burst waits for the ball to settle where it is shown.
constexpr float startDelay = 0.2f;  // s

// Gives null for a missing part or too few children: index 1 needs at least two.
Engine::Ref<Engine::SceneObject> ChildOf(const Engine::Ref<Engine::SceneObject>& part, int index) {
    if (!part || part->GetTransform().ChildCount() <= index) return nullptr;
    return &part->GetTransform().Children()[static_cast<std::size_t>(index)]->Object();
}

}  // namespace

template <VessaSphereModels model, int yawOffset>
void VisualSphereViewBurst<model, yawOffset>::StartParticles() {
    if (!particles) return;
    // Clearing between stop and play removes particles still in the air, so the burst begins
    // empty.
    particles->Stop();
    particles->Clear();
    particles->Play();
}

template <VessaSphereModels model, int yawOffset>
void VisualSphereViewBurst<model, yawOffset>::UpdateAfterLoad() {
    VisualSphereView::UpdateAfterLoad();
    if (this->PartsLoaded() != 3) return;
    // A part that was released and loaded again brings particles of its own.
    if (!particles) {
        if (const auto found = FindParticles()) particles = found->template GetComponent<Engine::ParticleSystem>();
    }
    if (!particles) return;
    particles->Object().SetActive(this->sfxActive);
    // A pending start is cancelled first, so repeated calls leave at most one waiting, and none
    // once effects are off.
    start.Kill();
    if (this->sfxActive) start = Engine::DelayedCall(*this, startDelay, [this] { StartParticles(); });
}

Engine::Ref<Engine::SceneObject> VisualSphereViewBomb::FindParticles() const {
    // With three children this gives none, unlike the octopus, which takes the second child of two
    // or more.
    return tirePart && tirePart->GetTransform().ChildCount() == 2 ? ChildOf(tirePart, 1) : nullptr;
}

void VisualSphereViewOctopus::UpdateAfterLoad() {
    VisualSphereViewBurst::UpdateAfterLoad();
    // Checked separately from the base, which returns early when there are no particles; the arms
    // are still set then.
    if (PartsLoaded() == 3) SpringBone::EnableAll(ChildOf(tirePart, 0), sfxActive);
}

Engine::Ref<Engine::SceneObject> VisualSphereViewOctopus::FindParticles() const {
    return ChildOf(tirePart, 1);
}

Engine::Ref<Engine::SceneObject> VisualSphereViewPumpkin::FindParticles() const {
    return ChildOf(bodyPart, 0);
}

Engine::Ref<Engine::SceneObject> VisualSphereViewSkull::FindParticles() const {
    return ChildOf(bodyPart, 0);
}

// The template's members are defined in this file, so each model needs its instantiation here,
// with the same yaw as its base class in the header.
template class VisualSphereViewBurst<VessaSphereModels::Bomb>;
template class VisualSphereViewBurst<VessaSphereModels::Octopus, 180>;
template class VisualSphereViewBurst<VessaSphereModels::Pumpkin>;
template class VisualSphereViewBurst<VessaSphereModels::Skull>;

}  // namespace Vessa
