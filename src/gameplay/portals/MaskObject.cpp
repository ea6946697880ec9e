/*
 * Keeps its object at the point under the mouse, found by a ray from the main camera, and at the
 * start gives the listed objects' materials a fixed render queue.
 */
#include "gameplay/portals/MaskObject.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

REGISTER_COMPONENT(MaskObject);

namespace {
constexpr int maskedQueue = 3002;
}  // namespace

void MaskObject::Describe(Engine::Fields& fields) {
    fields("ObjMasked", ObjMasked);
}

void MaskObject::Start() {
    for (const auto& masked : ObjMasked) {
        const auto renderer = masked ? masked->GetComponent<Engine::MeshRenderer>() : nullptr;
        if (renderer) renderer->OwnMaterial()->queue = maskedQueue;
    }
}

void MaskObject::Update() {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return;
    // When the ray hits nothing, the object stays where it was.
    if (const auto hit = Engine::Physics::Raycast(camera->ScreenPointToRay(Engine::Input::MousePosition())))
        GetTransform().SetPosition(hit->point);
}
