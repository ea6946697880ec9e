/*
 * Hangs a plank on a hinge and lets physics swing it. Init runs once: it frees the plank and its
 * nuts from the frame they were laid in and notes the plank's world pose. Each reset then removes
 * the last hinge and body, restores that pose and builds new ones, so no speed is left over from
 * the run before.
 */
#include "gameplay/obstacles/platforms/HingePlatform.h"

#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "gameplay/environment/themes/LevelTheme.h"

namespace Vessa {

REGISTER_COMPONENT(HingePlatform);

void HingePlatform::Describe(Engine::Fields& fields) {
    LevelPart::Describe(fields);
    fields("platformParent", platformParent)("mount", mount)("mountCollider", mountCollider)("nut1", nut1)(
        "nut2", nut2)("platform", platform);
    fields("platformLenght", platformLenght)("platformWidth", platformWidth)("colliders", colliders);
    fields("rendererPlatform", rendererPlatform)("rendererMount", rendererMount)("rendererNut1", rendererNut1)(
        "rendererNut2", rendererNut2);
}

void HingePlatform::OnLevelThemeChanged(const LevelTheme& theme) {
    const auto& set = theme.hingePlatform;
    if (!set) return;
    if (rendererPlatform) rendererPlatform->SetSharedMaterials({set->top, set->side});
    if (rendererMount) rendererMount->SetSharedMaterials({set->nut});
    for (const auto& nut : {rendererNut1, rendererNut2}) {
        if (nut) nut->SetSharedMaterials({set->mount, set->nut});
    }
}

void HingePlatform::Init() {
    // Without a plank the flag stays unset, so a later call can still do the work.
    if (initialized || !platform) return;
    initialized = true;
    Engine::Transform& plank = platform->GetTransform();
    // The plank and then its nuts are moved out before platformParent is destroyed below, since
    // whatever is still under it would go with it. The nuts hang on the plank and so swing with
    // it.
    plank.SetParent(&GetTransform());
    for (const auto& nut : {nut1, nut2}) {
        if (nut) nut->GetTransform().SetParent(&plank);
    }
    initialPosition = plank.Position();
    initialRotation = plank.Rotation();
    if (platformParent) Engine::DestroyImmediate(*platformParent);
}

void HingePlatform::OnLevelInit() {
    Init();
}

void HingePlatform::OnLevelEnablePhysics(bool state) {
    SwitchColliders(colliders, state);
}

void HingePlatform::OnLevelReset() {
    Init();
    if (!platform) return;
    // A new body and hinge each time: whatever the last run left swinging starts from rest.
    if (joint_) Engine::DestroyImmediate(*joint_);
    // The hinge goes first because it is attached to this body.
    if (rigidbody_) Engine::DestroyImmediate(*rigidbody_);
    // Before the new hinge is added, so that it takes hold with the plank in its laid pose and not
    // where the last swing ended.
    platform->GetTransform().SetPositionAndRotation(initialPosition, initialRotation);
    const float length = platformLenght;
    rigidbody_ = platform->AddComponent<Engine::Rigidbody>([&](Engine::Rigidbody& body) {
        // The mass follows the plank's area: 4 m by 1 m gives 4. The length must be above zero, as
        // the turn rate and the anchor both divide by it.
        body.SetMass(platformWidth * length);
        // A longer plank may turn less fast, which keeps the top speed of its far end about the
        // same: 4 m gives about 7.5 radians a second.
        body.maxAngularVelocity = turnRateForLength / length;
        body.SetKinematic(false);
    });
    auto& joint = platform->AddComponent<Engine::HingeJoint>([length](Engine::HingeJoint& hinge) {
        // At the plank's near end, where the mount holds it.
        hinge.anchor = {0.0f, 0.25f / length + 0.5f, 0.0f};
        hinge.axis = Math::right;
        hinge.enableCollision = true;
    });
    joint_ = joint;
}

}  // namespace Vessa
