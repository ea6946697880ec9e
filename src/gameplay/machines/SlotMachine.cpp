/*
 * Remembers where the two visuals stand in the machine and puts them back there after they have
 * been used elsewhere. Init must record the poses before anything moves the visuals. SetCollected
 * then switches the machine between hidden and waiting, and restores the visuals on the way back.
 */
#include "gameplay/machines/SlotMachine.h"

#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "foundation/game/Layers.h"
#include "foundation/resources/ResourceHandler.h"
#include "foundation/util/Utils.h"
#include "gameplay/machines/SlotsBehaviour.h"

namespace Vessa {

REGISTER_COMPONENT(SlotMachine);

void SlotMachine::Describe(Engine::Fields& fields) {
    LevelPart::Describe(fields);
    fields("triggerCollider", triggerCollider)("particles", particles)("slotsContainer", slotsContainer);
    fields("slots", slots)("slotsJackpot", slotsJackpot)("isCollected", isCollected)("lookAt", lookAt);
}

void SlotMachine::Awake() {
    LevelPart::Awake();
    Init();
}

void SlotMachine::Init() {
    // Awake and the level's init both come here. Recording again could store the pose of a visual
    // that is away from the machine.
    if (initialized) return;
    initialized = true;
    const auto record = [](const Engine::Ref<SlotsBehaviour>& visual, Pose& pose) {
        if (!visual) return;
        const Engine::Transform& transform = visual->GetTransform();
        // Poses are relative to the parent, and Restore applies them under `slotsContainer`, so
        // the visuals should begin as its direct children.
        pose = {transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale()};
    };
    record(slots, slotsInit);
    record(slotsJackpot, slotsJackpotInit);
    activeSlots = slots;
}

void SlotMachine::Update() {
    if (isCollected || !lookAt || !slotsContainer) return;
    TelvaneX::Utils::FaceAboutVertical(*slotsContainer, lookAt->Position());
}

void SlotMachine::EnablePhysics(bool state) {
    if (triggerCollider) triggerCollider->SetEnabled(state);
}

void SlotMachine::SetCollected(bool state) {
    isCollected = state;
    EnablePhysics(!state);
    Object().SetActive(!state);
    for (const auto& visual : {slots, slotsJackpot}) {
        // At 0 the sound plays flat, at 1 it comes from its place in the world.
        if (visual && visual->audioSourceSlots) visual->audioSourceSlots->spatialBlend = state ? 0.0f : 1.0f;
    }
    if (!state) ResetSlotsLocation();
}

void SlotMachine::ResetSlotsLocation() {
    if (slots) Restore(*slots, slotsInit);
    if (slotsJackpot) Restore(*slotsJackpot, slotsJackpotInit);
}

void SlotMachine::Restore(SlotsBehaviour& visual, const Pose& pose) {
    Engine::Transform& transform = visual.GetTransform();
    // The parent comes first, because the local pose set next is measured against it.
    transform.SetParent(slotsContainer.Get(), false);
    transform.SetLocalPosition(pose.position);
    transform.SetLocalRotation(pose.rotation);
    transform.SetLocalScale(pose.scale);
    TelvaneX::Utils::SetLayerWithChildren(transform, Layers::Default);
    // Shadows are switched on for each renderer found, whatever its setting was before.
    for (const auto& renderer : visual.Object().GetComponentsInChildren<Engine::Renderer>(true))
        renderer->castShadows = true;
}

}  // namespace Vessa

namespace ResourceHandler {

Engine::Ref<Vessa::SlotMachine> LoadSlotMachine() {
    return LoadComponent<Vessa::SlotMachine>("Prefabs/_Level/SlotMachine", "SlotMachine");
}

}  // namespace ResourceHandler
