/*
 * Keeps a spawnpoint's light, particles and trigger in step with whether it has been reached. Init
 * takes a material of its own from the post, and ShowLight colours that one, so Init has to run
 * again whenever the theme redresses the post. The trigger's shape can be changed for races or by
 * hand, with the template's shape remembered for the way back.
 */
#include "gameplay/level/spawnpoints/Spawnpoint.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "foundation/resources/SharedPools.h"
#include "gameplay/environment/themes/LevelTheme.h"

namespace Vessa {
namespace {

constexpr int ledSlot = 1;
constexpr Color ledOn = Color::Hex(0x00F7FF);
constexpr Color ledOff = Color::Hex(0x666666);

// Does nothing for an effect that isn't assigned. The object is activated before Play, since an
// inactive one wouldn't run it.
void Show(Engine::ParticleSystem* particles, bool isShown) {
    if (!particles) return;
    particles->Object().SetActive(isShown);
    if (isShown) particles->Play();
}

}  // namespace

REGISTER_COMPONENT(Spawnpoint);

void Spawnpoint::Describe(Engine::Fields& fields) {
    LevelPart::Describe(fields);
    fields("spawnpointNumber", spawnpointNumber)("spawnPoint", spawnPoint)("triggerCollider", triggerCollider)("body",
                                                                                                               body);
    fields("particlesOnRay", particlesOnRay)("particlesOnSparkle", particlesOnSparkle)("particlesOffSparkle",
                                                                                       particlesOffSparkle);
}

void Spawnpoint::Init() {
    if (!body) return;
    ledMaterial = body->OwnMaterial(ledSlot);
    // The new material gets its colour at once, from the current state, so a theme change keeps a
    // reached post lit.
    ShowLight();
}

void Spawnpoint::OnLevelReset() {
    SetActivated(false);
    // The number has to be set before the reset, because the name is built from it: 3 gives
    // "Spawnpoint 3".
    Object().SetName(fmt::format("Spawnpoint {}", spawnpointNumber));
    triggerCollider->Object().SetName("Trigger " + Name());
}

void Spawnpoint::OnLevelThemeChanged(const LevelTheme& theme) {
    SetMaterials(theme.spawnpoint);
}

void Spawnpoint::SetMaterials(const Engine::Asset<MaterialsSpawnpoint>& materials) {
    Dress(body, materials);
    // Before the first Init there is no light to replace, and Init will take it from whatever the
    // post wears by then.
    if (ledMaterial) Init();  // The light that it had is no longer worn.
}

void Spawnpoint::EnablePhysics(bool state) {
    triggerCollider->SetEnabled(state);
}

void Spawnpoint::SetActivated(bool state) {
    isActivated = state;
    triggerCollider->SetEnabled(!state);
    ShowLight();
    Show(particlesOnRay, state);
    Show(particlesOnSparkle, state);
    Show(particlesOffSparkle, !state);
}

void Spawnpoint::ShowLight() {
    if (ledMaterial) ledMaterial->SetColor("_Color", isActivated ? ledOn : ledOff);
}

void Spawnpoint::SetRacesTrigger(bool isRaces) {
    // Along x, and from -1.35 to 0.65 in z at its middle.
    constexpr Capsule racesTrigger{.center = {0.0f, 0.0f, -0.35f}, .radius = 1.0f, .height = 5.0f, .direction = 0};
    if (!dynamic_cast<Engine::CapsuleCollider*>(triggerCollider.Get())) {
        // Only a race needs the other shape, so a collider of another kind is an error for races
        // alone.
        if (isRaces) Engine::Log::Error("CapsuleCollider not found on spawnpoint");
        return;
    }
    RememberTemplateTrigger();
    // The template's shape is always there to read: the collider is known to be a capsule, and the
    // call above has stored it.
    ShapeTrigger(isRaces ? racesTrigger : *templateTrigger);
}

void Spawnpoint::SetTrigger(const Vector3& center, float radius, float height, int direction) {
    ShapeTrigger({center, radius, height, direction});
}

void Spawnpoint::RememberTemplateTrigger() {
    auto* capsule = dynamic_cast<Engine::CapsuleCollider*>(triggerCollider.Get());
    // Only the first call stores a shape; later ones would store a changed trigger as the
    // template's.
    if (capsule && !templateTrigger)
        templateTrigger = {capsule->Center(), capsule->Radius(), capsule->Height(), capsule->Direction()};
}

void Spawnpoint::ShapeTrigger(const Capsule& shape) {
    auto* capsule = dynamic_cast<Engine::CapsuleCollider*>(triggerCollider.Get());
    if (!capsule) return;
    // Has to come before the setters, which overwrite the shape it reads.
    RememberTemplateTrigger();
    capsule->SetCenter(shape.center);
    capsule->SetRadius(shape.radius);
    capsule->SetHeight(shape.height);
    capsule->SetDirection(shape.direction);
}

}  // namespace Vessa

Engine::Ref<Vessa::Spawnpoint> ResourceHandler::GetSpawnpoint() {
    constexpr SharedPool spawnpoints{"Prefabs/_Level/Spawnpoint", 10, 50};
    return spawnpoints.Get<Vessa::Spawnpoint>();
}
