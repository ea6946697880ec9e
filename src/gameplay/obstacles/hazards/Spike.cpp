/*
 * Builds a spike to size, dresses it and drives it in and out of the road. OnLevelInit sizes the
 * parts, settles which collider carries a rigid body and hooks MoveSpike to spikeMovement; reset
 * and start are then forwarded to that movement, which calls back with eased progress. MoveSpike
 * keeps shaft, point and active collider together, so what is seen and what is hit share one
 * height.
 */
#include "gameplay/obstacles/hazards/Spike.h"

#include "engine/core/Log.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "gameplay/environment/themes/LevelTheme.h"
#include "gameplay/obstacles/movers/MovingBehaviour.h"

namespace Vessa {
namespace {

// How often the shaft's stripes repeat over a metre of its width and of its height.
constexpr Vector2 stripesPerMetre{8.0f, 4.0f};

}  // namespace

REGISTER_COMPONENT(Spike);

void Spike::Describe(Engine::Fields& fields) {
    LevelPart::Describe(fields);
    fields("spikeWidth", spikeWidth)("spikeHeight", spikeHeight)("body", body)("tip", tip)("rim", rim);
    fields("rendererBody", rendererBody)("rendererTip", rendererTip)("rendererRim", rendererRim);
    fields("haveRigidbody", haveRigidbody)("useCylinderCollider", useCylinderCollider)(
        "colliderCapsule", colliderCapsule)("colliderCylinder", colliderCylinder)("spikeMovement", spikeMovement);
}

void Spike::OnLevelThemeChanged(const LevelTheme& theme) {
    if (const auto& set = theme.spike) Dress(set->body, set->tip, set->rim);
}

void Spike::Dress(const std::shared_ptr<Engine::Material>& shaft, const std::shared_ptr<Engine::Material>& point,
                  const std::shared_ptr<Engine::Material>& ring) {
    // A new copy is made only when the theme's material changes; dressing again with the same one
    // reuses the copy and just updates its stripes. The copy keeps this spike's texture scale off
    // the material that the theme shares out.
    if (shaft != materialBodyOriginal) {
        materialBodyOriginal = shaft;
        materialBodyCurrent = shaft ? shaft->Copy() : nullptr;
    }
    if (materialBodyCurrent) {
        // A spike 0.5 m wide and 2 m high gets a scale of 4 by 8, so stripes keep their size on
        // spikes of different sizes.
        materialBodyCurrent->SetTextureScale("_BaseMap", stripesPerMetre * Vector2(spikeWidth, spikeHeight));
    }
    if (rendererBody) rendererBody->SetSharedMaterials({materialBodyCurrent});
    if (rendererTip) rendererTip->SetSharedMaterials({point});
    if (rendererRim) rendererRim->SetSharedMaterials({ring});
}

void Spike::ApplySize() {
    const float w = spikeWidth, h = spikeHeight;
    // The shaft takes its height on its own y, while the cylinder collider below takes it on z.
    // The point and rim grow in width only.
    if (body) body->SetLocalScale({w, h, w});
    if (tip) tip->SetLocalScale({w, 1.0f, w});
    if (rim) rim->SetLocalScale({w, 1.0f, w});
    if (colliderCapsule) {
        colliderCapsule->Object().SetActive(!useCylinderCollider);
        // The centre is raised by half the height so that the capsule's origin lies at its base,
        // which MoveSpike counts on.
        colliderCapsule->SetCenter({0.0f, 0.0f, h * 0.5f});
        colliderCapsule->SetHeight(h);
        colliderCapsule->SetRadius(w * 0.5f);
    }
    if (colliderCylinder) {
        colliderCylinder->Object().SetActive(useCylinderCollider);
        colliderCylinder->GetTransform().SetLocalScale({w, w, h});
    }
}

Engine::Collider* Spike::ActiveCollider() const {
    if (useCylinderCollider) return colliderCylinder.Get();
    return colliderCapsule.Get();
}

void Spike::MoveSpike(float value) {
    const float v = Math::Clamp(value, 0.0f, 1.0f);
    const float h = spikeHeight;
    // The shaft's origin is its base and the point sits on its top, always one height above. For a
    // height of 2 and a value of 0.25 the shaft is at -1.5 and the point at 0.5; the capsule goes
    // to -1.5 and the cylinder to -0.5.
    if (body) body->SetLocalPosition({0.0f, 0.0f, v * h - h});
    if (tip) tip->SetLocalPosition({0.0f, 0.0f, v * h});
    Engine::Collider* collider = ActiveCollider();
    if (!collider) return;
    // The capsule stands on its base and the cylinder about its middle.
    const Vector3 at{0.0f, 0.0f, useCylinderCollider ? -h * 0.5f + v * h : v * h - h};
    if (activeRigidbody) {
        // MovePosition wants a world position, so the local one goes through the collider's
        // parent, which must exist.
        activeRigidbody->MovePosition(collider->GetTransform().Parent()->TransformPoint(at));
    } else {
        collider->GetTransform().SetLocalPosition(at);
    }
}

void Spike::LevelEditorMoveSpike(float currentT, int currentDirection) {
    if (spikeMovement) MoveSpike(spikeMovement->CalculateCurrentT(currentT, currentDirection));
}

void Spike::OnDestroy() {
    // The callback captures this spike, so it is cleared before the spike goes.
    if (spikeMovement) spikeMovement->updateObjectCallback = nullptr;
    LevelPart::OnDestroy();
}

void Spike::OnLevelInit() {
    ApplySize();
    // Cleared first, so that MoveSpike sets the collider's local position when no body is wanted.
    activeRigidbody = nullptr;
    // Both colliders are visited, because the one not in use may still hold a body from its prefab
    // or an earlier setup.
    for (Engine::Collider* collider : {static_cast<Engine::Collider*>(colliderCapsule.Get()),
                                       static_cast<Engine::Collider*>(colliderCylinder.Get())}) {
        if (!collider) continue;
        auto& object = collider->Object();
        if (haveRigidbody && collider == ActiveCollider()) {
            auto& rigidbody = object.GetOrAddComponent<Engine::Rigidbody>();
            // Kinematic, so that the schedule alone moves it and neither gravity nor contacts do.
            rigidbody.SetKinematic(true);
            activeRigidbody = rigidbody;
        } else if (const auto rigidbody = object.GetComponent<Engine::Rigidbody>()) {
            Engine::DestroyImmediate(*rigidbody);
        }
    }
    if (!spikeMovement) return Engine::Log::Error("{} is missing Spike MovingBehaviour reference.", KindName());
    spikeMovement->updateObjectCallback = [this](float value, int) { MoveSpike(value); };
}

void Spike::OnLevelEnablePhysics(bool state) {
    // Both are switched whichever is in use; ApplySize has already deactivated the other one's
    // object.
    if (colliderCapsule) colliderCapsule->SetEnabled(state);
    if (colliderCylinder) colliderCylinder->SetEnabled(state);
}

void Spike::OnLevelReset() {
    if (spikeMovement) spikeMovement->OnLevelReset();
}

void Spike::OnLevelStart() {
    if (spikeMovement) spikeMovement->OnLevelStart();
}

}  // namespace Vessa
