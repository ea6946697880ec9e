/*
 * Builds a sliced wheel, spins it, and reshapes it when a slice is hit. A ball's hit arrives
 * through SBBall::OnHitWheel and a click through a ray; both end in IncreaseSlice, which changes
 * the generator's angles in place, has mesh and colliders rebuilt from them, and draws a new
 * speed. The collider's name carries the slice number from GenerateColliders back to whoever hits
 * it. Mesh and colliders share one vertex layout and the same rounding of slices to rim steps, so
 * what is seen and what is hit keep the same borders.
 */
#include "devtools/prototypes/wheel/CustomWheel.h"

#include <cmath>
#include <numbers>

#include "devtools/prototypes/skeeball/SkeeBall.h"
#include "devtools/prototypes/wheel/WheelSlices.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentType.h"

REGISTER_COMPONENT(CustomWheelMeshGenerator);
REGISTER_COMPONENT(CustomWheelController);
REGISTER_COMPONENT(CustomWheelMouseClick);

namespace {

// Step 0 lies on +x and the steps run towards +z: with a resolution of 4, step 1 is at (0, y,
// radius). The resolution must not be 0, which GenerateMesh rules out.
Vector3 RimPoint(float radius, float y, int i, int perimeterResolution) {
    const float angle =
        static_cast<float>(i) * 2.0f * std::numbers::pi_v<float> / static_cast<float>(perimeterResolution);
    return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

}  // namespace

void CustomWheelMeshGenerator::Describe(Engine::Fields& fields) {
    fields("sliceAngles", sliceAngles)("sliceMaterials", sliceMaterials)("radius", radius)("height", height)(
        "perimeterResolution", perimeterResolution);
}

void CustomWheelMeshGenerator::GenerateMesh() {
    if (perimeterResolution < 1)
        return Engine::Log::Warning("the wheel \"{}\" needs a perimeterResolution of 1 or more", Name());
    const int ring = perimeterResolution;
    // The triangle code relies on this order: both centres, the top ring, the bottom ring. With 50
    // steps the top ring is 2 to 51 and the bottom 52 to 101, so a top point's twin is always
    // `ring` further on.
    std::vector<Vector3> vertices{{0, height / 2, 0}, {0, -height / 2, 0}};
    std::vector<Vector2> uvs{{0, 0}, {0, 0}};
    for (int i = 0; i < ring; ++i) {
        vertices.push_back(RimPoint(radius, height / 2, i, ring));
        uvs.emplace_back(static_cast<float>(i) / static_cast<float>(ring), 1.0f);
    }
    for (int i = 0; i < ring; ++i) {
        vertices.push_back(RimPoint(radius, -height / 2, i, ring));
        uvs.emplace_back(static_cast<float>(i) / static_cast<float>(ring), 0.0f);
    }
    if (!mesh) {
        mesh = std::make_shared<Engine::Mesh>();
        mesh->name = "Wheel";
    }
    // The mesh object is reused between rebuilds. It is emptied first, as old triangles could
    // point past the end of a smaller ring.
    mesh->Clear();
    // Copied, not moved, because GenerateColliders still needs the vertices below.
    mesh->Edit().positions = vertices;
    mesh->Edit().uvs = std::move(uvs);
    // Submesh k is slice k, so sliceMaterials must follow the order of sliceAngles.
    mesh->Edit().submeshes = GenerateSubMeshTriangles(sliceAngles, ring);
    mesh->RecalculateNormals();
    auto& renderer = Object().GetOrAddComponent<Engine::MeshRenderer>();
    renderer.SetMesh(mesh);
    renderer.SetSharedMaterials(sliceMaterials);
    GenerateColliders(vertices, sliceAngles, ring);
}

std::vector<std::vector<uint32_t>> CustomWheelMeshGenerator::GenerateSubMeshTriangles(
    const std::vector<float>& segments, int perimeterResolution) {
    return WheelSlices::SubMeshTriangles(segments, perimeterResolution);
}

void CustomWheelMeshGenerator::GenerateColliders(const std::vector<Vector3>& vertices,
                                                 const std::vector<float>& segments, int perimeterResolution) {
    const int ring = perimeterResolution;
    for (int k = 0; k < std::ssize(segments); ++k) {
        const WheelSlices::Span span = WheelSlices::SliceSpan(segments, k, ring);
        auto piece = std::make_shared<Engine::Mesh>();
        // The number counts from 0 and is the index into the angles.
        // WheelSlices::SliceFromColliderName reads it back, so the prefix must match there.
        piece->name = fmt::format("SliceCollider{}", k);
        piece->Edit().positions = {vertices[0], vertices[1]};
        std::vector<uint32_t> triangles;
        for (int j = span.first; j <= span.last; ++j) {
            // The last slice can end at step `ring`, which wraps to the first rim point: with 50
            // steps, j = 50 gives vertex 2 and its twin 52.
            const auto point = static_cast<std::size_t>(2 + j % ring);
            piece->Edit().positions.push_back(vertices[point]);
            piece->Edit().positions.push_back(vertices[point + static_cast<std::size_t>(ring)]);
            // The closing rim point adds its two vertices but starts no further segment.
            if (j == span.last) break;
            // Within a piece the centres are 0 and 1, and each rim point adds a top and a bottom
            // vertex. So l and l + 1 are this point's pair, l + 2 and l + 3 the next one's: the
            // second segment starts at l = 4. The four triangles are top, bottom and two for the
            // rim.
            const auto l = static_cast<uint32_t>(2 + 2 * (j - span.first));
            triangles.insert(triangles.end(), {0, l + 2, l, 1, l + 1, l + 3, l, l + 3, l + 1, l, l + 2, l + 3});
        }
        piece->Edit().submeshes = {std::move(triangles)};
        piece->RecalculateNormals();
        Engine::SceneObject& slice = Engine::SceneObject::Create(piece->name);
        // As children the pieces turn with the wheel, can be found by DeleteOldSliceColliders, and
        // let SBBall recognise the wheel by their parent's name.
        slice.GetTransform().SetParent(&GetTransform(), false);
        auto& collider = slice.AddComponent<Engine::MeshCollider>();
        collider.SetConvex(true);
        collider.SetSharedMesh(piece);
    }
}

void CustomWheelMeshGenerator::DeleteOldSliceColliders() {
    // Takes every child, not just slice colliders, so anything else hung under the wheel is lost
    // at the next update.
    for (Engine::Transform* child : std::vector(GetTransform().Children())) Engine::Destroy(child->Object());
}

void CustomWheelMeshGenerator::UpdateMesh(const std::vector<float>& newSliceAngles) {
    UpdateMesh(newSliceAngles, radius, perimeterResolution);
}

void CustomWheelMeshGenerator::UpdateMesh(const std::vector<float>& newSliceAngles, float newRadius,
                                          int newPerimeterResolution) {
    // IncreaseSlice passes the generator's own list, which needs no copy onto itself.
    if (&newSliceAngles != &sliceAngles) sliceAngles = newSliceAngles;
    radius = newRadius;
    perimeterResolution = newPerimeterResolution;
    // Must come before GenerateMesh: afterwards it would remove the new colliders as well.
    DeleteOldSliceColliders();
    GenerateMesh();
}

void CustomWheelController::Describe(Engine::Fields& fields) {
    fields("customWheelMesh", customWheelMesh)("increaseStep", increaseStep)("spinSpeed", spinSpeed)(
        "maxSpinSpeed", maxSpinSpeed)("minSpinSpeed", minSpinSpeed);
}

const std::vector<float>& CustomWheelController::SliceAngles() const {
    // Lets the method return a reference that outlives the call when there is no generator.
    static const std::vector<float> none;
    return customWheelMesh ? customWheelMesh->sliceAngles : none;
}

void CustomWheelController::Start() {
    if (!customWheelMesh) Engine::Log::Warning("the wheel controller \"{}\" has no customWheelMesh", Name());
    ChangeSpinSpeed();
    // The event is static and names no wheel, so each controller that has started hears every
    // reported hit.
    SBBall::OnHitWheel.Add(*this, &CustomWheelController::OnBallHitWheel);
}

void CustomWheelController::ChangeSpinSpeed() {
    spinSpeed = WheelSlices::NextSpinSpeed(spinSpeed, Engine::Random::Range(minSpinSpeed, maxSpinSpeed));
}

void CustomWheelController::SpinWheel() {
    // Scaled by the frame time, so the pace does not depend on the frame rate: 10 degrees a second
    // over 0.02 seconds turns 0.2 degrees.
    GetTransform().Rotate(Vector3{0, spinSpeed * Engine::Time::DeltaTime(), 0});
}

void CustomWheelController::IncreaseSlice(int sliceToIncreaseIndex) {
    if (!customWheelMesh) return;
    // The angles are the generator's own list, changed in place and handed back.
    std::vector<float>& angles = customWheelMesh->sliceAngles;
    // Grow would ignore such an index silently; stopping here also spares the rebuild and keeps
    // the current speed.
    if (sliceToIncreaseIndex < 0 || sliceToIncreaseIndex >= std::ssize(angles)) {
        return Engine::Log::Warning("the wheel \"{}\" has no slice {}", Name(), sliceToIncreaseIndex);
    }
    WheelSlices::Grow(angles, sliceToIncreaseIndex, increaseStep);
    customWheelMesh->UpdateMesh(angles);
    ChangeSpinSpeed();
}

void CustomWheelMouseClick::Describe(Engine::Fields& fields) {
    fields("wheelController", wheelController);
}

void CustomWheelMouseClick::Update() {
    if (!Engine::Input::GetMouseButtonDown(Engine::MouseButton::Left) || !wheelController) return;
    const Engine::Ref<Engine::Camera> camera = Engine::Camera::Main();
    if (!camera) return;
    const auto hit = Engine::Physics::Raycast(camera->ScreenPointToRay(Engine::Input::MousePosition()));
    if (!hit) return;
    Engine::Log::Info("Hit object: {}", hit->collider->Name());
    // Only the slices answer a click; anything else in the way is ignored. The slice is the whole number after
    // "SliceCollider", as the skee-ball's hits read it, not the name's last digit, which would take slice 10 for 0.
    if (const auto slice = WheelSlices::SliceFromColliderName(hit->collider->Name()))
        wheelController->IncreaseSlice(*slice);
}
