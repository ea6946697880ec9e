/*
 * Carries a level through its life: placing, preparation spread over frames, changes of physics,
 * theme and setup, and teardown. `Init` sets the pose at once and leaves the rest to the `Prepare`
 * routine, which gathers the contents first, then tells the parts through the level events, and
 * raises `OnLoaded` last. Theme and physics state are remembered, so that parts which join later,
 * or a theme set too early, still come into step. `Destroy` ends the routine and must be the last
 * call on a level.
 */
#include "gameplay/level/Level.h"

#include "engine/assets/Template.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "foundation/game/Tags.h"
#include "foundation/pools/PooledObject.h"
#include "gameplay/environment/themes/LevelTheme.h"
#include "gameplay/level/LevelLoading.h"
#include "gameplay/level/LevelPart.h"
#include "gameplay/level/ends/FinishPlatform.h"
#include "gameplay/level/spawnpoints/Spawnpoint.h"
#include "gameplay/sound/SoundEmitter.h"
#include "gameplay/tutorials/TutorialTarget.h"

namespace Vessa {
namespace {

// In the level's own frame, and used only when neither a debug nor a start spawnpoint is set.
constexpr Vector3 defaultSpawnPosition{0.0f, 0.7f, 0.0f};
/// Progress is measured from a little behind the start point, where the previous gate stands.
constexpr Vector3 progressOrigin{0.0f, 0.0f, -8.0f};
// Serves both as the platform's scale and as the measure for its offset from the start or finish
// point.
constexpr Vector3 dummyPlatformSize{4.5f, 1.2f, 6.0f};
constexpr Vector3 racesDummyPlatformSize{6.0f, 1.2f, 10.0f};

}  // namespace

REGISTER_COMPONENT(Level);

void Level::Describe(Engine::Fields& fields) {
    fields("id", id)("version", version)("prefix", prefix)("environmentID", environmentID)("levelTheme", levelTheme);
    fields("activeLevelSetup", activeLevelSetup);
    fields("setup1", setup1)("setup2", setup2)("setup3", setup3)("setup4", setup4)("setup5", setup5);
    fields("pointStart", pointStart)("pointFinish", pointFinish)("panoramaPoint", panoramaPoint);
    fields("hasSpawnPointStart", hasSpawnPointStart)("spawnPointStart", spawnPointStart);
    fields("hasSpawnPointDebug", hasSpawnPointDebug)("spawnPointDebug", spawnPointDebug);
    fields("finishPlatform", finishPlatform)("platformStart", platformStart)("platformFinish", platformFinish);
    fields("staticColliders", staticColliders)("spawnpoints", spawnpoints)("tutorialTargets", tutorialTargets);
    fields("cameraPaths", cameraPaths)("topologyPoints", topologyPoints);
    DescribePickups(fields);
    DescribeHardSection(fields);
    DescribeExtras(fields);
    DescribeSkins(fields);
}

void Level::Awake() {
    SoundEmitter::SoundEmitterCreated.Add(*this, &Level::FireOnSoundEmitterCreated);
}

// The pose is final when this returns, although loading has only begun. Callers may therefore read
// world points straight away, for example to join the next level to this one's finish.
void Level::Init(const Vector3& position, const Quaternion& rotation, bool pointStartIsPivot) {
    Place({position, rotation}, pointStartIsPivot);
    StartRoutine(Prepare());
}

// Finds the root pose that brings the pivot onto the target, by applying the inverse of the pivot
// to it. Without rotation, a start point at z = -5 and a target at z = 100 put the root at z =
// 105. The result is set as a local pose, so the target is in the frame of the parent, if there is
// one.
void Level::Place(const OrientedPoint& target, bool pointStartIsPivot) {
    const OrientedPoint pivot = pointStartIsPivot && !pointStart.IsNone() ? pointStart : OrientedPoint::zero;
    const OrientedPoint root = target.TransformOrientedPoint(pivot.InverseTransformOrientedPoint(OrientedPoint::zero));
    GetTransform().SetLocalPosition(root.position);
    GetTransform().SetLocalRotation(root.rotation);
}

// One step a frame, so that levels can load behind a running game.
Engine::Routine Level::Prepare() {
    while (!started) co_await Engine::NextFrame();
    // A frame passes here even when `Start` has long run, so nothing below happens within the call
    // to `Init`.
    co_await Engine::NextFrame();

    // The contents are gathered before `OnLevelInit`, so that its handlers find them in place.
    SetupKeys();
    SetupStars();
    SetupCollectables();
    SetupPipes();
    co_await Engine::NextFrame();

    CheckCameraPaths();
    OnLevelInit(*this);
    co_await Engine::NextFrame();

    // Kept for the comparison at the end, because `SetTheme` raises no event while `initialized`
    // is false.
    const auto wornTheme = levelTheme;
    OnLevelThemeChanged(*this);
    if (!skipSkinablesSetupAtInit) SetupSkinables();
    HideExtras();
    SetActiveHardcoreSectionEntry(hardcoreSectionEntryActive);
    co_await Engine::NextFrame();

    FireOnLoaded();
    // Set only after the handlers of `OnLoaded` have run. However often they change the theme, the
    // parts are told once, below.
    initialized = true;
    // A theme that was set in the last frame, or by a handler of `OnLoaded`, has reached no part yet.
    if (levelTheme != wornTheme) OnLevelThemeChanged(*this);
}

void Level::FireOnLoaded() {
    OnLoaded();
    OnLoaded.Clear();
}

// Takes both world points afresh, as the level may have moved, and does so before the event, so
// that handlers see the new values. A point that is none leaves the former value. For an unrotated
// start at the origin, progress starts at z = -8.
void Level::ResetLevel() {
    if (!pointStart.IsNone()) levelStartWorldPoint = GetPointStart(Space::World).TransformPoint(progressOrigin);
    if (!pointFinish.IsNone()) levelFinishWorldPoint = GetPointFinish(Space::World).position;
    OnLevelReset(*this);
}

// The state is stored as well as passed on, because `AddSpawnpoint` gives it to spawnpoints that
// come later.
void Level::SetEnablePhysics(bool state) {
    physicsEnabled = state;
    SwitchColliders(staticColliders, state);
    OnLevelEnablePhysics(*this, state);
}

void Level::SetTheme(Engine::Asset<LevelTheme> theme) {
    levelTheme = std::move(theme);
    if (initialized) OnLevelThemeChanged(*this);
}

// The routine stops first, so that `Prepare` can't resume on a level being taken apart. Pooled
// objects, inactive ones included, leave before the release, or they would go down with the level.
// Handlers of `OnLevelDestroy` still find the level itself alive.
void Level::Destroy() {
    Engine::StopRoutines(*this);
    for (const auto& pooled : Object().GetComponentsInChildren<PooledObject>(true)) {
        if (pooled) pooled->Despawn();
    }
    OnLevelDestroy(*this);
    ResourceHandler::ReleaseLevel(&Object());
}

void Level::SetActiveLevelSetup(LevelSetup setup) {
    activeLevelSetup = setup;
    ActivateLevelSetup();
}

// Works one way only. After `Setup_1` the other groups are gone, so a later `Setup_2` destroys the
// first group too and leaves nothing. `Default` matches no list, which destroys all five. Each
// list is emptied before its members are destroyed, so no dead references stay behind.
void Level::ActivateLevelSetup() {
    for (Objects* group : {&setup1, &setup2, &setup3, &setup4, &setup5}) {
        if (group == GetSetupList(activeLevelSetup)) continue;
        for (const auto& member : std::exchange(*group, {})) {
            if (member) Engine::Destroy(*member);
        }
    }
}

// The enum value is the index, so the order here must match `LevelSetup`, with `Default` at 0. A
// value above 5 makes `at` throw.
Level::Objects* Level::GetSetupList(LevelSetup setup) {
    return std::array<Objects*, 6>{nullptr, &setup1, &setup2, &setup3, &setup4, &setup5}.at(
        static_cast<std::size_t>(setup));
}

// The debug point wins over the authored start, and that over the default.
OrientedPoint Level::GetStartSpawnPoint(Space space) const {
    if (hasSpawnPointDebug) return InSpace(spawnPointDebug, space);
    return InSpace(hasSpawnPointStart ? spawnPointStart : OrientedPoint(defaultSpawnPosition, Math::identity), space);
}

OrientedPoint Level::GetFinishPoint() const {
    return finishPlatform ? finishPlatform->GetFinishPoint() : OrientedPoint::zero;
}

void Level::AddSpawnpoint(const Vector3& position, const Quaternion& rotation, bool isRacesSpawnpoint) {
    const auto spawnpoint = ResourceHandler::GetSpawnpoint();
    spawnpoints.push_back(spawnpoint);
    // Read after the push, so the roster already holds the new spawnpoint when its count becomes
    // the number.
    spawnpoint->spawnpointNumber = GetSpawnpointsCount(true);
    spawnpoint->Object().SetName(fmt::format("Spawnpoint {} (added)", spawnpoint->spawnpointNumber));

    Engine::Transform& transform = spawnpoint->GetTransform();
    transform.SetParent(&GetTransform());
    // The pose is given in world space, so it is set after the parent. The scale is then reset,
    // since a pooled object may bring one from its last use.
    transform.SetPositionAndRotation(position, rotation);
    transform.SetLocalScale(Math::one);

    spawnpoint->SetRacesTrigger(isRacesSpawnpoint);
    spawnpoint->SetLevel(this);
    spawnpoint->SetActivated(false);
    spawnpoint->Init();
    spawnpoint->EnablePhysics(physicsEnabled);
    // The arrow marks the pose to respawn at. It is stored in the level's frame, so it stays right
    // when the level moves, and the arrow itself is then hidden.
    if (const auto arrow = transform.Find("Arrow")) {
        spawnpoint->spawnPoint = InverseTransformOrientedPoint(OrientedPoint(*arrow));
        arrow->Object().SetActive(false);
    }
}

// Looks at direct children only; a tagged pipe deeper in the hierarchy is not found.
void Level::SetupPipes() {
    for (const Engine::Transform* child : GetTransform().Children()) {
        if (!child->Object().CompareTag(Tags::PIPE)) continue;
        if (const auto renderer = child->Object().GetComponent<Engine::Renderer>()) pipeRenderers.push_back(renderer);
    }
}

// Has no effect until `Prepare` has gathered the renderers.
void Level::SetPipesMaterial(const Engine::Asset<Engine::Material>& material) {
    for (const auto& renderer : pipeRenderers) {
        if (renderer) renderer->SetSharedMaterial(material);
    }
}

// The fields are cleared before the objects go, so a second call does nothing.
void Level::DestroyDummyPlatforms() {
    for (const auto& platform : {std::exchange(platformStart, {}), std::exchange(platformFinish, {})}) {
        if (platform) Engine::Destroy(*platform);
    }
}

void Level::TryRestoreDummyPlatforms(bool racesMode) {
    const Vector3 size = racesMode ? racesDummyPlatformSize : dummyPlatformSize;
    // Lays the top of a unit-sized prefab level with the point and lets it reach away from the
    // course. With the usual size the finish platform's centre is 0.6 below the point and 3 beyond
    // it; for the start, `side` is -1 and it lies 3 behind. A point that is none gets no platform.
    const auto restore = [&](std::string_view end, const OrientedPoint& point, float side, Color color) {
        if (point.IsNone()) return;
        Engine::SceneObject& platform = Engine::Instantiate("Prefabs/_Level/DebugPlatform", &GetTransform());
        platform.SetName(fmt::format("Restored Debug Platform {}", end));
        platform.GetTransform().SetLocalPosition(point.TransformPoint(Vector3(0.0f, -0.5f, 0.5f * side) * size));
        platform.GetTransform().SetLocalRotation(point.rotation);
        platform.GetTransform().SetLocalScale(size);
        platform.GetComponent<Engine::Renderer>()->OwnMaterial()->SetColor("_Color", color);
    };
    restore("Start", pointStart, -1.0f, Color::Hex(0x2B3C30));
    restore("Finish", pointFinish, 1.0f, Color::Hex(0x3C2B2B));
}

// Only the references are dropped. Unlike `ActivateLevelSetup`, this destroys none of the objects
// in the setup lists.
void Level::PrepareForGame() {
    const auto clear = [](auto&... lists) { (lists.clear(), ...); };
    clear(setup1, setup2, setup3, setup4, setup5, spawnpoints, collectableKeys, collectableStars,
          collectableContainers);
    clear(seasonCollectItemsLocation, seasonCollectItems, bonusLevelPortalPlatform, hardcoreSectionEntry);
    clear(staticColliders, cameraPaths);
    ClearSkinables();
    spawnPointStart = spawnPointDebug = OrientedPoint::zero;
}

}  // namespace Vessa
