/*
 * Sets up the platforms that mark a level's two ends and writes their poses into the level.
 * RefreshShape shows the model for the chosen mode and fits a trigger to one end of it. The start
 * and the finish share all this and differ in their trigger's end, their surfaces and what Bake
 * records. When the scene is not playing, Bake finally strips the object bare.
 */
#include "gameplay/authoring/items/markers/LevelDummyPlatforms.h"

#include "engine/physics/BoxCollider.h"
#include "engine/scene/Scene.h"
#include "foundation/scene/SceneExtensions.h"
#include "gameplay/authoring/DummyPlatformSize.h"
#include "gameplay/level/Level.h"

namespace Vessa {

REGISTER_COMPONENT(LevelDummyStart);
REGISTER_COMPONENT(LevelDummyFinish);

namespace {

constexpr Vector3 normalTriggerSize{4.5f, 1.0f, 0.5f};
constexpr Vector3 racesTriggerSize{0.1f, 0.5f, 1.0f};

}  // namespace

void DummyPlatform::Describe(Engine::Fields& fields) {
    LevelItem::Describe(fields);
    fields("racesMode", racesMode);
}

float DummyPlatform::Length() const {
    return (racesMode ? DummyPlatformSize::races : DummyPlatformSize::normal).z;
}

void DummyPlatform::RefreshShape() {
    const Engine::Transform& platforms = LevelObject().GetTransform();
    platforms.Find("Normal")->Object().SetActive(!racesMode);
    platforms.Find("Races")->Object().SetActive(racesMode);

    // The collider is reused when there is one, so repeated refreshes do not pile up triggers.
    auto& trigger = LevelObject().GetOrAddComponent<Engine::BoxCollider>();
    // The trigger is centred on the platform's edge: at a length of 10 it would be at 5 for the
    // start and at -5 for the finish.
    trigger.SetCenter(Math::forward * triggerEnd * Length() / 2.0f);
    trigger.SetSize(racesMode ? racesTriggerSize : normalTriggerSize);
}

OrientedPoint DummyPlatform::GetLocalSurfacePoint(int surfaceIndex, Vector2) {
    // The finish counts one surface and the start two, so the same index can be valid on one and
    // give a default point on the other.
    if (surfaceIndex < 0 || surfaceIndex >= GetSurfacesCount()) return {};
    const Vector3 front = Math::forward * Length() / 2.0f;
    return surfaceIndex == Surfaces::start ? OrientedPoint{-front, Math::identity}
                                           : Surfaces::Turned({front, Math::identity});
}

void DummyPlatform::StripUnlessPlaying() {
    if (Engine::Scene::IsPlaying()) return;
    // The collider sits on the level object itself, so destroying the children would not remove
    // it.
    if (const auto collider = LevelObject().GetComponent<Engine::Collider>()) Engine::DestroyImmediate(*collider);
    TelvaneX::TransformUtils::DestroyImmediateChildren(LevelObject().GetTransform());
}

void LevelDummyStart::RefreshShape() {
    DummyPlatform::RefreshShape();
    GetTransform().SetAsFirstSibling();
    // The base refresh has just made sure of this collider, so it is used without a check.
    const auto trigger = LevelObject().GetComponent<Engine::BoxCollider>();
    trigger->SetIsTrigger(true);
    trigger->SetEnabled(racesMode);
}

void LevelDummyStart::Bake() {
    Level& level = GetLevel();
    // The start point lies a whole platform length ahead of the item's origin, along its own
    // forward. The finish point is the item's origin itself.
    level.pointStart = WorldPose().TransformOrientedPoint({Math::forward * Length(), Math::identity});
    level.platformStart = HandOver();
    TakeArrow(level.hasSpawnPointStart, level.spawnPointStart);
    // Stripping destroys the level object's children, so it comes after the arrow has been taken.
    StripUnlessPlaying();
}

void LevelDummyFinish::Bake() {
    GetLevel().pointFinish = WorldPose();
    GetLevel().platformFinish = HandOver();
    StripUnlessPlaying();
}

}  // namespace Vessa
