/*
 * Sets up a bumper whose panel is pushed out and drawn back between two extents. A refresh clears
 * stray children, stretches the panel's mesh and collider to the item's width and height, and
 * shows the bumper at its starting extent. Baking gives it the schedule and that extent again,
 * then gathers its colliders, switched off. Both steps need a SpringBumper on the level object,
 * while the panel, its container and the other parts may be missing.
 */
#include "gameplay/authoring/items/bumpers/LevelSpringBumper.h"

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/game/Layers.h"
#include "gameplay/authoring/ItemMeshes.h"
#include "gameplay/environment/themes/LevelTheme.h"
#include "gameplay/geometry/EditableMesh.h"
#include "gameplay/obstacles/bumpers/SpringBumper.h"

namespace Vessa {
namespace {

/// Moves `value` by `by` away from `middle`, on the side that it lies; the middle itself goes up.
float Away(float value, float middle, float by) {
    // With a middle of 0.5 and a step of 1, 0.9 becomes 1.9 and 0.1 becomes -0.9.
    return value + (value >= middle ? by : -by);
}

}  // namespace

REGISTER_COMPONENT(LevelSpringBumper);

LevelSpringBumper::LevelSpringBumper()
    : LevelItem({.label = "SpringBumper", .model = "Prefabs/_Level/SpringBumper", .layer = Layers::Obstacle}) {
    // It starts at the far end of its range unless the course sets another startT.
    schedule.startT = 1.0f;
}

void LevelSpringBumper::Describe(Engine::Fields& fields) {
    LevelItem::Describe(fields);
    fields("width", width)("height", height)("extentMin", extentMin)("extentMax", extentMax);
    fields("startDelay", schedule.startDelay)("startT", schedule.startT)("startBackwards", startBackwards)(
        "loopType", schedule.loopType);
    fields("forwardDuration", schedule.forwardDuration)("forwardCurve", schedule.forwardCurve)("forwardPause",
                                                                                               schedule.forwardPause);
    fields("backwardsDuration", schedule.backwardsDuration)("backwardsCurve", schedule.backwardsCurve)(
        "backwardsPause", schedule.backwardsPause);
}

// The point does not depend on width or height, which resize only the panel and its collider.
OrientedPoint LevelSpringBumper::GetLocalSurfacePoint(int surfaceIndex, Vector2 /*relativePosition*/) {
    switch (surfaceIndex) {
        // The bottom of its housing, looking up into it: it stands on the road and punches along it.
        case 0: return {{0.0f, -0.5f, 0.0f}, Math::Euler(-90.0f, 180.0f, 0.0f)};
        default: return OrientedPoint::zero;
    }
}

SpringBumper& LevelSpringBumper::Part() {
    return *LevelObject().GetComponent<SpringBumper>();
}

// Widens a panel one metre square without scaling it, so the detail round its rim keeps its size.
// For a size of 3 x 1 the step is (1, 0): a vertex at x 0.5 goes to 1.5, one at -0.5 to -1.5, and
// no height changes. The texture coordinates move by the same step about 0.5, so the texture runs
// on across the added width at its old density.
void LevelSpringBumper::Stretch(EditableMesh& panel, Vector2 size) {
    const Vector2 by = (size - Vector2(1.0f)) * 0.5f;
    for (size_t v = 0; v < panel.vertices.size(); ++v) {
        Vector3& at = panel.vertices[v];
        at.x = Away(at.x, 0.0f, by.x);
        at.y = Away(at.y, 0.0f, by.y);
        // A mesh may have fewer texture coordinates than vertices; the vertices beyond them are
        // still moved.
        if (v >= panel.uvs.size()) continue;
        Vector2& uv = panel.uvs[v];
        uv = {Away(uv.x, 0.5f, by.x), Away(uv.y, 0.5f, by.y)};
    }
}

void LevelSpringBumper::RefreshMeshes(SpringBumper& bumper) {
    // The original mesh is kept on the bumper and only a copy is stretched, so repeated refreshes
    // do not add up.
    if (!bumper.originalBumperMesh) return Engine::Log::Error("{} has no panel to stretch", Name());
    const auto panel = bumper.bumperContainer && bumper.bumperContainer->ChildCount() > 0
                           ? bumper.bumperContainer->Child(0).Object().GetComponent<Engine::MeshRenderer>()
                           : nullptr;
    if (!panel) return Engine::Log::Error("{} has no panel to show", Name());
    EditableMesh copy(*bumper.originalBumperMesh);
    Stretch(copy, {width, height});
    auto mesh = ItemMeshes::Create(fmt::format("springbumper {}", instanceId));
    meshStats = copy.ExportTo(*mesh);
    panel->SetMesh(mesh);
}

void LevelSpringBumper::RefreshShape() {
    // Only its level object is kept under it.
    auto& transform = GetTransform();
    // Each pass destroys one child and spares the level object: with a stray on either side of it,
    // the first goes, then the level object is first and the second child goes. It stops when one
    // child is left.
    while (transform.ChildCount() >= 2) {
        Engine::Transform& first = transform.Child(0);
        Engine::DestroyImmediate(&first.Object() == &LevelObject() ? transform.Child(1).Object() : first.Object());
    }
    SpringBumper& bumper = Part();
    RefreshMeshes(bumper);
    if (bumper.rendererBumper) bumper.rendererBumper->GetTransform().SetLocalScale(Math::one);
    if (bumper.bumperContainer) {
        if (const auto collider = bumper.bumperContainer->Object().GetComponent<Engine::BoxCollider>()) {
            // Only the width and height follow the item; the collider keeps the depth that the
            // template gave it.
            collider->SetSize({width, height, collider->Size().z});
        }
    }
    bumper.extentMin = extentMin;
    bumper.extentMax = extentMax;
    // The starting progress stands in for the extent, and it is set with both limits before
    // UpdateExtent is called, so that the pose shown is the one for the new values.
    bumper.currentExtent = schedule.startT;
    bumper.UpdateExtent(false);
    bumper.OnLevelThemeChanged(Theme());
}

void LevelSpringBumper::Bake() {
    Engine::SceneObject& object = HandOver();
    SpringBumper& bumper = Link<SpringBumper>(object);
    // Its shortest reach stays as the last refresh left it.
    bumper.extentMax = extentMax;
    bumper.schedule = schedule;
    // This has to come after the whole schedule is copied, or the copy would overwrite it; the
    // direction comes from startBackwards, not from the item's schedule.
    bumper.schedule.startDirection = startBackwards ? -1 : 1;
    bumper.currentExtent = schedule.startT;
    bumper.UpdateExtent(false);
    // Emptied first, so that baking again does not list a collider twice.
    bumper.colliders.clear();
    // The colliders on the base, the piston and the panel's container are listed for the bumper
    // and switched off; a part that is not set is passed over.
    for (const auto& part : {bumper.bumperBase, bumper.piston, bumper.bumperContainer}) {
        if (!part) continue;
        for (const auto& collider : part->Object().GetComponents<Engine::Collider>()) {
            collider->SetEnabled(false);
            bumper.colliders.emplace_back(collider);
        }
    }
}

}  // namespace Vessa
