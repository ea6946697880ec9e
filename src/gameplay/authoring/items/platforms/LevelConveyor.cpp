/*
 * Stretches a conveyor to its width and length from two source meshes, lays out its parts and
 * fills in the Conveyor on its level object. RefreshShape goes in order: RefreshMeshes makes the
 * step and belt meshes, RefreshPartsLocation places the parts, and the Conveyor then gets the
 * theme. A missing source mesh stops it before anything is moved. Bake passes on the clamped speed
 * and gathers the colliders and renderers. The parts are references held by the Conveyor, and each
 * is checked before use.
 */
#include "gameplay/authoring/items/platforms/LevelConveyor.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/game/Layers.h"
#include "foundation/game/Tags.h"
#include "gameplay/authoring/ItemMeshes.h"
#include "gameplay/environment/themes/LevelTheme.h"
#include "gameplay/geometry/EditableMesh.h"
#include "gameplay/obstacles/platforms/Conveyor.h"

namespace Vessa {
namespace {

constexpr std::string_view sourceStep = "Models/Level/Obstacles#ConveyorStep";
constexpr std::string_view sourceBelt = "Models/Level/Obstacles#ConveyorBelt";
constexpr float bodyDepth = 0.72f;   // m, of the belt's body under its top
constexpr float stepDepth = 0.75f;   // m, of the blocks under the rolls at its ends
constexpr float stepLength = 0.55f;  // m
constexpr float rollLength = 0.5f;   // m, of each roll: the belt's top runs between them
constexpr float uvPerMetre = 0.25f;

// A part's place in the level object, with yaw in degrees. A scaleX of -1 mirrors the part left to
// right.
struct PartPose {
    Vector3 position;
    float yaw;
    float scaleX;
};

void Place(Engine::Transform* part, const PartPose& pose) {
    if (!part) return;
    part->SetLocalPosition(pose.position);
    part->SetLocalEulerAngles({0.0f, pose.yaw, 0.0f});
    part->SetLocalScale({pose.scaleX, 1.0f, 1.0f});
}

// Fills the item's own field when it is empty, so a mesh already set there wins over the path. The
// result is still empty if the load fails, and the caller has to check it.
Engine::Asset<Engine::Mesh> LoadSource(Engine::Asset<Engine::Mesh>& mesh, std::string_view path) {
    if (!mesh) mesh = Engine::Assets::TryLoad<Engine::Mesh>(path);
    return mesh;
}

}  // namespace

REGISTER_COMPONENT(LevelConveyor);

void LevelConveyor::Describe(Engine::Fields& fields) {
    PointItem::Describe(fields);
    fields("width", width)("length", length)("speed", speed)("revertToOriginal", revertToOriginal)("physicalStepHeight",
                                                                                                   physicalStepHeight);
    fields("originalMeshVisualStep", originalMeshVisualStep)("originalMeshVisualBelt", originalMeshVisualBelt);
}

OrientedPoint LevelConveyor::GetLocalSurfacePoint(int surfaceIndex, Vector2 relativePosition) {
    // A height of 0 marks a surface that is only a line, on which the relative y has no effect.
    struct Surface {
        Vector3 centre;
        Vector3 forward, up;
        float width, height;
    };
    // Two ends, two sides and the top, each looking into the conveyor. The top leaves out the
    // rolls, half a metre at either end: at length 4 it spans z from -1.5 to 1.5.
    const std::array<Surface, surfaceCount> surfaces{{
        {{0.0f, physicalStepHeight, -length / 2}, Math::forward, Math::up, width, 0.0f},
        {{0.0f, physicalStepHeight, length / 2}, -Math::forward, Math::up, width, 0.0f},
        {{width / 2, 0.0f, 0.0f}, -Math::right, Math::up, length, 0.0f},
        {{-width / 2, 0.0f, 0.0f}, Math::right, Math::up, length, 0.0f},
        {Math::zero, -Math::up, Math::forward, width, length - 1.0f},
    }};
    if (surfaceIndex < 0 || surfaceIndex >= surfaceCount) return {};
    const Surface& surface = surfaces[static_cast<size_t>(surfaceIndex)];
    const OrientedPoint centre{surface.centre, Math::LookRotation(surface.forward, surface.up)};
    // A relative 0.5 is the centre. On the top of a 4 by 4 conveyor, (1, 1) gives x = 0.5 * 4 = 2
    // and z = 0.5 * 3 = 1.5. Nothing is clamped, so values outside 0..1 land beyond the surface.
    return {centre.TransformPoint({(relativePosition.x - 0.5f) * surface.width,
                                   surface.height > 0.0f ? (relativePosition.y - 0.5f) * surface.height : 0.0f, 0.0f}),
            centre.rotation};
}

void LevelConveyor::RefreshShape() {
    // The size goes into the meshes and the parts, so a scale left on their parent would stretch
    // them a second time.
    LevelObject().GetTransform().SetLocalScale(Math::one);
    if (!RefreshMeshes()) return;
    RefreshPartsLocation();
    LevelObject().GetComponent<Conveyor>()->OnLevelThemeChanged(Theme());
}

bool LevelConveyor::RefreshMeshes() {
    const auto step = LoadSource(originalMeshVisualStep, sourceStep);
    const auto belt = LoadSource(originalMeshVisualBelt, sourceBelt);
    if (!step || !belt) {
        // Without its sources there is nothing to stretch; the conveyor keeps the shape it had.
        Engine::Log::Error("{}: the conveyor's source meshes are missing", Object().Name());
        return false;
    }
    auto& conveyor = *LevelObject().GetComponent<Conveyor>();

    // The edits go to a copy, so the source mesh is unchanged for the next refresh.
    EditableMesh stepCopy(*step);
    if (!revertToOriginal) {
        for (size_t i = 0; i < stepCopy.vertices.size(); ++i) {
            Vector3& vertex = stepCopy.vertices[i];
            // Each half is moved outwards, not scaled, so details near the ends keep their
            // proportions. At width 4, x = 0.5 goes to 0.5 + 1.5 = 2 and x = -0.5 goes to -2. A
            // vertex at exactly 0 goes with the negative half.
            vertex.x += vertex.x > 0.0f ? width / 2 - 0.5f : -width / 2 + 0.5f;
            // The texture is measured in metres from the edge at negative x: at width 4, u runs
            // from 0 to 4 * 0.25 = 1.
            stepCopy.uvs[i].x = (vertex.x + width / 2) * uvPerMetre;
        }
    }
    auto stepMesh = ItemMeshes::Create(Object().Name() + "_step");
    meshStats = stepCopy.ExportTo(*stepMesh);
    // Both ends share this one mesh; the front one is turned round when it is placed.
    for (const auto& part : {conveyor.visualStepFront, conveyor.visualStepBack}) {
        if (part) ItemMeshes::Show(part->Object(), stepMesh, {});
    }

    EditableMesh beltCopy(*belt);
    if (!revertToOriginal) {
        const float halfRun = (length - 1.0f) / 2;
        for (size_t i = 0; i < beltCopy.vertices.size(); ++i) {
            Vector3& vertex = beltCopy.vertices[i];
            // Only the signs of x and z count, so the belt's vertices are drawn to its outer edges
            // whatever their distance was, while y stays. At 4 by 4 they land at x = 2 or -2 and z
            // = 1.5 or -1.5.
            vertex = {Math::Sign(vertex.x) * width / 2, vertex.y, Math::Sign(vertex.z) * halfRun};
            const float v = (vertex.z + halfRun) * uvPerMetre;
            // Along a 4 m conveyor v runs from 0 to 3 * 0.25 = 0.75, and it is negated for
            // vertices below y = -0.1. The fixed 2 in u keeps the texture centred: x = 0 gives 0.5
            // at any width.
            beltCopy.uvs[i] = {(vertex.x + 2.0f) * uvPerMetre, vertex.y + 0.1f < 0.0f ? -v : v};
        }
    }
    auto beltMesh = ItemMeshes::Create(Object().Name() + "_belt");
    beltCopy.ExportTo(*beltMesh);
    if (conveyor.visualBelt) ItemMeshes::Show(conveyor.visualBelt->Object(), beltMesh, {});
    return true;
}

void LevelConveyor::RefreshPartsLocation() {
    auto& conveyor = *LevelObject().GetComponent<Conveyor>();
    const float end = length / 2 - rollLength;
    if (conveyor.mainBody) {
        conveyor.mainBody->SetLocalPosition({0.0f, -bodyDepth / 2, 0.0f});
        // For a part one unit on a side, the top comes to 0. At length 4 the body is 3.34 long and
        // reaches z = 1.67, into the end block that begins at 2 - 0.55 = 1.45.
        conveyor.mainBody->SetLocalScale({width, bodyDepth, length - 0.66f});
    }
    for (const auto& [step, sign] : {std::pair{conveyor.frontStep, 1.0f}, std::pair{conveyor.backStep, -1.0f}}) {
        if (!step) continue;
        step->SetLocalPosition({0.0f, -bodyDepth / 2, sign * (length / 2 - stepLength / 2)});
        // For a part one unit high, the top stands at 0.375 - 0.36 = 0.015, the default of
        // physicalStepHeight. That field moves the surface points and not these blocks, whose
        // height comes from the constants.
        step->SetLocalScale({width + 0.06f, stepDepth, stepLength});
    }
    Place(conveyor.visualBelt, {Math::zero, 0.0f, 1.0f});
    Place(conveyor.visualStepFront, {{0.0f, 0.0f, end}, 180.0f, 1.0f});
    Place(conveyor.visualStepBack, {{0.0f, 0.0f, -end}, 0.0f, 1.0f});
    // The front left and back right lids are a half turn apart; the other two are mirrored as
    // well.
    Place(conveyor.visualLidFrontLeft, {{-width / 2, 0.0f, end}, 180.0f, 1.0f});
    Place(conveyor.visualLidFrontRight, {{width / 2, 0.0f, end}, 180.0f, -1.0f});
    Place(conveyor.visualLidBackLeft, {{-width / 2, 0.0f, -end}, 0.0f, -1.0f});
    Place(conveyor.visualLidBackRight, {{width / 2, 0.0f, -end}, 0.0f, 1.0f});
}

void LevelConveyor::Bake() {
    Engine::SceneObject& object = HandOver();
    auto& conveyor = Link<Conveyor>(object);
    // A speed of 25 becomes 20 and a negative one becomes 0, so the belt can't be reversed by its
    // sign.
    conveyor.speed = Math::Clamp(speed, 0.0f, MAX_SPEED);
    // Emptied first, so colliders already listed are not entered twice.
    conveyor.colliders.clear();
    for (const auto& part : {conveyor.mainBody, conveyor.frontStep, conveyor.backStep}) {
        if (!part) continue;
        part->Object().SetLayer(Layers::TerrainDynamic);
        part->Object().SetTag(Tags::LOW_COLLISION);
        for (const auto& collider : part->Object().GetComponents<Engine::Collider>()) {
            collider->SetEnabled(false);
            conveyor.colliders.emplace_back(collider);
        }
    }
    const auto rendererOf = [](const Engine::Ref<Engine::Transform>& part) {
        return part ? part->Object().GetComponent<Engine::Renderer>() : Engine::Ref<Engine::Renderer>();
    };
    conveyor.rendererBelt = rendererOf(conveyor.visualBelt);
    conveyor.rendererStepFront = rendererOf(conveyor.visualStepFront);
    conveyor.rendererStepBack = rendererOf(conveyor.visualStepBack);
    conveyor.rendererLidFrontLeft = rendererOf(conveyor.visualLidFrontLeft);
    conveyor.rendererLidFrontRight = rendererOf(conveyor.visualLidFrontRight);
    conveyor.rendererLidBackLeft = rendererOf(conveyor.visualLidBackLeft);
    conveyor.rendererLidBackRight = rendererOf(conveyor.visualLidBackRight);
}

}  // namespace Vessa
