/*
 * Lays out a grid of small crates under the level object and turns each into a push object of its
 * own at the bake. RefreshShape matches the number of children to the grid, places and dresses
 * them, and records their transforms, renderers and colliders in three parallel lists. Bake works
 * from those lists, so it needs a refresh first and depends on all three sharing one index.
 */
#include "gameplay/authoring/items/LevelPushSmallBoxes.h"

#include "engine/assets/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "foundation/game/Layers.h"
#include "gameplay/authoring/ItemMeshes.h"
#include "gameplay/authoring/items/blocks/BoxSurfaces.h"
#include "gameplay/environment/themes/LevelTheme.h"
#include "gameplay/obstacles/PushObject.h"
#include "gameplay/sound/SoundEmitter.h"

namespace Vessa {
namespace {

constexpr std::string_view crateTemplate = "Prefabs/_Level/PushSmallBox";
constexpr float maxSpin = 20.0f;  // rad/s

}  // namespace

REGISTER_COMPONENT(LevelPushSmallBoxes);

LevelPushSmallBoxes::LevelPushSmallBoxes() : LevelItem({.label = "Push Small Boxes", .layer = Layers::Obstacle}) {}

void LevelPushSmallBoxes::Describe(Engine::Fields& fields) {
    LevelItem::Describe(fields);
    fields("size", size)("smallBoxSize", smallBoxSize)("isExplosive", isExplosive)("explosionPower", explosionPower)(
        "explosionRadius", explosionRadius)("explosionUpwardsModifier", explosionUpwardsModifier);
}

// A size of (2.4, 2, 1) gives 2 x 2 x 1, so four crates. Negative sizes count as none, which keeps
// the product from turning positive through two negative axes.
glm::ivec3 LevelPushSmallBoxes::Counts() const {
    return {std::max(Math::RoundToInt(size.x), 0), std::max(Math::RoundToInt(size.y), 0),
            std::max(Math::RoundToInt(size.z), 0)};
}

int LevelPushSmallBoxes::Count() const {
    // The rounded product of fractional sizes can differ from the grid that is laid out; the grid decides.
    const glm::ivec3 counts = Counts();
    return counts.x * counts.y * counts.z;
}

Vector3 LevelPushSmallBoxes::CratePosition(const glm::ivec3& cell) const {
    const Vector3 s = smallBoxSize;
    // With a size of 2 and crates of 0.5, cell 0 lies at 0 - 0.5 + 0.25 = -0.25 and cell 1 at
    // 0.25, even about the origin. The unrounded size is used, so a size of 2.4 moves the crates
    // off the middle.
    return s * Vector3(cell) - s * size * 0.5f + s * 0.5f;
}

void LevelPushSmallBoxes::RefreshShape() {
    Engine::Transform& block = LevelObject().GetTransform();
    block.SetLocalScale(Math::one);
    const int count = Count();
    // The surplus is gathered before any of it is destroyed, because removing a child during the
    // walk would shift the indices of those after it.
    std::vector<Engine::SceneObject*> extra;
    for (int j = 0; j < block.ChildCount(); ++j) {
        if (j >= count) extra.push_back(&block.Child(j).Object());
    }
    for (Engine::SceneObject* object : extra) Engine::DestroyImmediate(*object);
    while (block.ChildCount() < count) Engine::Instantiate(crateTemplate, &block);

    smallBoxesTransforms.clear();
    smallBoxesRenderers.clear();
    smallBoxesColliders.clear();
    const glm::ivec3 counts = Counts();
    const auto materials = ItemMeshes::Of(Theme().pushSmallBox);
    const auto physics = ItemMeshes::LoadPhysicsMaterial("PushBoxBouncy");
    // In a 2 x 2 x 2 grid, j = 5 becomes cell (1, 0, 1): 5 % 2, then 2 % 2, then 5 / 4. If any
    // axis counts zero the loop does not run, so nothing is divided by zero.
    for (int j = 0; j < count; ++j) {
        Engine::Transform& crate = block.Child(j);
        crate.Object().SetName(fmt::format("box {:03}", j));
        // Cell j: x changes slowest in the walk, and fastest in the index.
        const glm::ivec3 cell{j % counts.x, (j / counts.x) % counts.y, j / (counts.x * counts.y)};
        crate.SetLocalPosition(CratePosition(cell));
        crate.SetLocalRotation(Math::identity);
        crate.SetLocalScale(smallBoxSize);
        smallBoxesTransforms.emplace_back(crate);
        const auto renderer = crate.Object().GetComponent<Engine::Renderer>();
        if (renderer) renderer->SetSharedMaterials(materials);
        // Entered even when null, so that index i means the same crate in all three lists.
        smallBoxesRenderers.emplace_back(renderer);
        const auto collider = crate.Object().GetComponent<Engine::BoxCollider>();
        if (collider) collider->SetSharedMaterial(physics);
        smallBoxesColliders.emplace_back(collider);
    }
}

OrientedPoint LevelPushSmallBoxes::GetLocalSurfacePoint(int surfaceIndex, Vector2 relativePosition) {
    // The block's full extent: 2 crates of 0.5 make a side of 1. It follows the unrounded size, as
    // CratePosition does.
    return BoxSurfaces::At(surfaceIndex, size * smallBoxSize, relativePosition);
}

void LevelPushSmallBoxes::Bake() {
    // All crates share one size, so the mass is worked out once: 0.5 cubed at a density of 1 gives
    // 0.125.
    const float mass = smallBoxSize.x * smallBoxSize.y * smallBoxSize.z * density;
    for (size_t i = 0; i < smallBoxesTransforms.size(); ++i) {
        // A crate that is gone since the last refresh is skipped; the others keep their numbers.
        if (!smallBoxesTransforms[i]) continue;
        Engine::SceneObject& crate = smallBoxesTransforms[i]->Object();
        // The crates are handed over one by one, not as a block, each named after the item and its
        // index.
        HandOver(crate).SetName(fmt::format("{} - {:03}", Name(), i));
        crate.SetTag("PushBox");
        crate.SetLayer(Layers::Obstacle);
        auto& body = crate.GetOrAddComponent<Engine::Rigidbody>();
        body.SetMass(mass);
        body.maxAngularVelocity = maxSpin;
        auto& box = Link<PushSmallBox>(crate);
        box.renderers = {smallBoxesRenderers[i]};
        box.colliders = {smallBoxesColliders[i]};
        box.drag = 0.0f;
        box.angularDrag = 0.0f;
        box.theRigidbody = body;
        box.isExplosive = isExplosive;
        box.explosionPower = explosionPower;
        box.explosionRadius = explosionRadius;
        box.explosionUpwardsModifier = explosionUpwardsModifier;
        Link<SoundEmitter>(crate).type = SoundEmitterType::PushSmallBox;
        if (smallBoxesColliders[i]) smallBoxesColliders[i]->SetEnabled(false);
        // Holds the stack still: loose bodies would start to settle and slide as soon as physics
        // ran.
        body.SetKinematic(true);
    }
}

}  // namespace Vessa
