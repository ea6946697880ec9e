/*
 * Moves a box along a route, standing it on the path. OnLevelInit takes the level's frame and
 * hooks MoveItem to itemMovement; reset and start are passed on to that movement, which answers
 * with eased progress. MoveItem turns the progress into a world pose for the box.
 */
#include "gameplay/obstacles/movers/MovingBox.h"

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "gameplay/environment/themes/LevelTheme.h"
#include "gameplay/obstacles/movers/MovingBehaviour.h"

namespace Vessa {

REGISTER_COMPONENT(MovingBox);

void MovingBox::Describe(Engine::Fields& fields) {
    LevelPart::Describe(fields);
    fields("size", size)("theRenderer", theRenderer)("theCollider", theCollider)("itemMovement", itemMovement);
    route.Describe(fields);
}

void MovingBox::OnLevelThemeChanged(const LevelTheme& theme) {
    Dress(theRenderer, theme.movingBox);
}

void MovingBox::MoveItem(float value) {
    const auto pose = route.PoseAt(value);
    if (!pose) return;
    // The path runs under the box's base, so its centre is raised by half its height along the
    // point's forward: a size.y of 2 raises it by 1.
    const Vector3 position = pose->TransformPoint({0.0f, 0.0f, size.y * 0.5f});
    // Its up axis along the point's forward: it stands on the path.
    const Quaternion rotation = pose->rotation * Math::AngleAxis(90.0f, Math::right);
    // A kinematic body is moved, so that what it shoves takes its speed; a bare box is put there.
    if (const auto body = GetComponent<Engine::Rigidbody>(); body && body->IsKinematic()) {
        body->MovePosition(position);
        body->MoveRotation(rotation);
    } else {
        // Without a kinematic body the transform is set directly, and the box jumps to each pose.
        GetTransform().SetPositionAndRotation(position, rotation);
    }
}

void MovingBox::LevelEditorMoveItem(float currentT, int currentDirection) {
    if (itemMovement) MoveItem(itemMovement->CalculateCurrentT(currentT, currentDirection));
}

void MovingBox::OnDestroy() {
    // The callback captures this box and must not be called once it is gone.
    if (itemMovement) itemMovement->updateObjectCallback = nullptr;
    LevelPart::OnDestroy();
}

void MovingBox::OnLevelInit() {
    // Poses are worked out from this frame, so it is taken before a movement can call MoveItem.
    route.TakeLevelLocation(GetTransform());
    if (!itemMovement) return Engine::Log::Error("MovingBox is missing Item MovingBehaviour reference.");
    itemMovement->updateObjectCallback = [this](float value, int) { MoveItem(value); };
    route.ReportIfEmpty(Object().Name());
}

void MovingBox::OnLevelEnablePhysics(bool state) {
    if (theCollider) theCollider->SetEnabled(state);
}

void MovingBox::OnLevelReset() {
    // This also puts the box at its starting pose, through the callback set in OnLevelInit.
    if (itemMovement) itemMovement->OnLevelReset();
}

void MovingBox::OnLevelStart() {
    if (itemMovement) itemMovement->OnLevelStart();
}

}  // namespace Vessa
