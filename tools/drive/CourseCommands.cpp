// `view-course`: a sheet of pictures along a course's driving line, and one of all of it, for whoever designs it.
// `ride`: the player's ball at the start of a course, under a sky, for the pilot or for a look from the game's camera.
// `reset-ride`: the ridden course goes back to its start, as a level does when the ball respawns.

#include "Commands.h"
#include "RunningGame.h"
#include "Status.h"
#include "engine/assets/Template.h"
#include "engine/core/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderTexture.h"
#include "gameplay/ball/Gameplay.h"
#include "gameplay/environment/themes/LevelTheme.h"
#include "gameplay/level/DrivingLine.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/gates/FinishGate.h"
#include "gameplay/level/gates/GatePlacement.h"
#include "gameplay/obstacles/bumpers/SpringBumper.h"
#include "gameplay/obstacles/hazards/Blast.h"
#include "gameplay/obstacles/hazards/MovingSpike.h"
#include "gameplay/obstacles/movers/MovingBox.h"
#include "gameplay/obstacles/movers/MovingObject.h"
#include "progress/economy/EconomySettings.h"

namespace Drive {
namespace {

using namespace Engine;
using Vessa::DrivingLine;

constexpr Vector2Int cellSize{400, 400};
constexpr Vector2Int cells{4, 3};
constexpr Vector3 aside{0.0f, 1500.0f, 0.0f};  // out of sight of the game's own levels
constexpr Vector3 chaseOffset{0.0f, 3.2f, -5.5f};
constexpr Color skyColor = Color::Hex(0x8FC8F5);

/// A course of the catalogue by its name, or a level of the campaign by its number, with all its sections.
Vessa::Level& LoadCourse(Driver& driver, const std::string& name, const Vector3& place, bool showsAll,
                         const Quaternion& turn = Math::identity) {
    const auto levelID = ParseNumber<int>(name);
    const Ref<Vessa::Level> loaded =
        levelID ? Vessa::LevelManager::Debug_LoadLevel(*levelID, Vessa::EconomySettings::GetActualLevelID(*levelID), {})
                : Instantiate(fmt::format("LevelPrefabs/{0}/{0}", name)).GetComponent<Vessa::Level>();
    if (!loaded) throw Failure(fmt::format("there is no level {}", name));
    Vessa::Level& level = *loaded;
    bool isLoaded = false;
    level.OnLoaded.Add(level, [&] { isLoaded = true; });
    // A level past those that are played as themselves has the setup that the game gives it; a course has its first.
    const bool isRepeatedOddly = levelID && Vessa::EconomySettings::GetActualLevelIDRepeats(*levelID) % 2 == 1;
    level.SetActiveLevelSetup(isRepeatedOddly ? Vessa::LevelSetup::Setup_2 : Vessa::LevelSetup::Setup_1);
    level.PrepareActiveCollectableGroup(Vessa::CollectableGroups::Group0, Vessa::CollectableTypes::coin);
    level.PrepareActiveCollectableKey(0, 0);
    level.Init(place, turn, true);
    level.SetTheme(ResourceHandler::LoadLevelTheme(0));
    driver.WaitUntil([&] { return isLoaded; }, Driver::usualPatience, "the course to load");
    level.SetEnablePhysics(true);
    level.ResetLevel();
    level.StartLevel();
    if (showsAll) {
        level.SetActiveHardcoreSectionEntry(true);
        for (const auto& platform : level.bonusLevelPortalPlatform) platform->SetActive(true);
    }
    driver.Step();
    return level;
}

Camera& SetUpStudio(SceneObject& studio) {
    if (!Light::For(LayerMask::Everything())) {
        SceneObject::Create("Sun", &studio.GetTransform())
            .AddComponent<Light>()
            .GetTransform()
            .SetEulerAngles({48, 62, 0});
    }
    return SceneObject::Create("Camera", &studio.GetTransform()).AddComponent<Camera>([](Camera& camera) {
        camera.clearMode = Camera::ClearMode::SolidColor;
        camera.backgroundColor = skyColor;
        camera.fog = false;
        camera.targetTexture = std::make_shared<RenderTexture>(cellSize.x, cellSize.y, true);
    });
}

void Shoot(Camera& camera, const Vector3& from, const Vector3& target, int cell, Bitmap& sheet) {
    camera.GetTransform().SetPosition(from);
    camera.GetTransform().LookAt(target);
    camera.Render();
    const Bitmap picture = camera.targetTexture->ReadPixels();
    const Vector2Int corner = Vector2Int(cell % cells.x, cells.y - 1 - cell / cells.x) * cellSize;
    for (int y = 0; y < cellSize.y; ++y) std::copy_n(&picture.At(0, y), cellSize.x, &sheet.At(corner.x, corner.y + y));
}

void ViewCourse(Driver& driver, Arguments& arguments) {
    const std::string file = arguments.Word();
    // What a level shows only at times is worth a look too.
    Vessa::Level& level = LoadCourse(driver, arguments.Word(), aside, true);
    const DrivingLine::Points line = DrivingLine::Of(level);
    const auto last = static_cast<float>(line.size() - 2);
    const float from = Math::Clamp(arguments.NumberOr(0.0f) / DrivingLine::spacing, 0.0f, last);
    const float to = Math::Clamp(arguments.NumberOr(last) / DrivingLine::spacing, from, last);
    fmt::print("{}: {} m\n", level.Name(), (last + 1.0f) * DrivingLine::spacing);

    SceneObject& studio = SceneObject::Create("Studio");
    Camera& camera = SetUpStudio(studio);
    Bitmap sheet(cells.x * cellSize.x, cells.y * cellSize.y);
    Bounds seen;
    const int shots = cells.x * cells.y - 1;
    for (int shot = 0; shot < shots; ++shot) {
        const auto index =
            static_cast<size_t>(Math::Lerp(from, to, static_cast<float>(shot) / static_cast<float>(shots)));
        const Vector3 ball = line[index].position;
        const Quaternion heading = Math::LookRotation(Math::ProjectOnPlane(line[index + 1].position - ball, Math::up));
        Shoot(camera, ball + heading * chaseOffset, ball + heading * Math::forward * 3.0f, shot, sheet);
        seen.Encapsulate(ball);
    }
    seen.Encapsulate(line[static_cast<size_t>(to)].position);
    Shoot(camera, seen.Center() + Vector3(0.9f, 0.8f, -1.0f) * glm::length(seen.Extents()) * 1.2f, seen.Center(), shots,
          sheet);
    sheet.SavePng(file);
    DestroyImmediate(studio);
    level.Destroy();
}

/// What the last ride put in the scene.
struct RideProps {
    Ref<Vessa::Level> level;
    Ref<Vessa::FinishGate> gates[2];
    /// Where each of its movers stands while the level is held at its start.
    std::vector<std::pair<Ref<Transform>, OrientedPoint>> startPoses;

    void Clear() {
        if (level) level->Destroy();
        for (const auto& gate : gates) ResourceHandler::ReleaseFinishGate(gate);
        startPoses.clear();
    }
};

RideProps& LastRide() {
    static RideProps last;
    return last;
}

/// Puts the level back to its start and holds it there for a few frames, long enough for its movers to take their
/// start poses, as a level does between a respawn and the ball's first roll. `respawn` puts the ball back in the
/// same frame, as the game does, so that nothing that it rested on takes a step under it.
void HoldAtStart(Driver& driver, Vessa::Level& level, const std::function<void()>& respawn = {}) {
    constexpr int heldFrames = 3;
    level.SetEnablePhysics(true);
    level.ResetLevel();
    if (respawn) respawn();
    for (int frame = 0; frame < heldFrames; ++frame) driver.Step();
}

/// How many of the ride's movers stand away from where they stood at its start.
int MoversAway() {
    constexpr float nearEnough = 0.01f;  // m
    constexpr float closeEnough = 1.0f;  // degrees: a balance platform lets go within half of one
    int away = 0;
    for (const auto& [mover, pose] : LastRide().startPoses) {
        if (!mover) continue;
        const Transform& now = *mover;
        const bool moved = glm::distance(now.Position(), pose.position) > nearEnough ||
                           Math::Angle(now.Rotation(), pose.rotation) > closeEnough;
        if (moved) ++away;
    }
    return away;
}

/// Runs one ball from the course's start, in a scene that has the ball and no game around it (`--scene Courses`). After
/// a fall the ride is over, as a run is when it has no spare ball left. `turned DEGREES` lays the whole course turned
/// about the world's up, as a section is laid after a course that has turned.
void Ride(Driver& driver, Arguments& arguments) {
    constexpr float cameraGlide = 5.0f;  // m farther back, as at a level's start
    const Ref<Vessa::Gameplay> gameplay = Vessa::Gameplay::Instance();
    if (!gameplay || FindShared()) throw Failure("a ride needs the ball without the game: --scene Courses");
    RideProps& last = LastRide();
    last.Clear();
    driver.Step();
    const std::string name = arguments.Word();
    const Quaternion turn = arguments.Take("turned") ? Math::AngleAxis(arguments.Number(), Math::up) : Math::identity;
    Vessa::Level& level = LoadCourse(driver, name, Math::zero, false, turn);
    last.level = level;
    HoldAtStart(driver, level);
    for (const auto& mover : level.Object().GetComponentsInChildren<Vessa::MovingObject>(true)) {
        last.startPoses.emplace_back(mover->GetTransform(), OrientedPoint(mover->GetTransform()));
    }
    for (const auto& box : level.Object().GetComponentsInChildren<Vessa::MovingBox>(true)) {
        last.startPoses.emplace_back(box->GetTransform(), OrientedPoint(box->GetTransform()));
    }
    // A spring bumper has moved when its panel has.
    for (const auto& bumper : level.Object().GetComponentsInChildren<Vessa::SpringBumper>(true)) {
        if (bumper->bumperContainer) {
            last.startPoses.emplace_back(*bumper->bumperContainer, OrientedPoint(*bumper->bumperContainer));
        }
    }
    // A spike has moved when its shaft has; a moving spike also when it has travelled.
    for (const auto& spike : level.Object().GetComponentsInChildren<Vessa::Spike>(true)) {
        if (spike->body) last.startPoses.emplace_back(*spike->body, OrientedPoint(*spike->body));
        if (dynamic_cast<Vessa::MovingSpike*>(spike.Get())) {
            last.startPoses.emplace_back(spike->GetTransform(), OrientedPoint(spike->GetTransform()));
        }
    }
    level.StartLevel();
    // The start gate carries the ball's first metres, as before the first level.
    const Ref<Vessa::FinishGate> gate = last.gates[0] = Vessa::PlaceStartGate(level);
    gate->SetupTerrain(&level, false);
    gate->SetTerrainLook(false, false, level.levelTheme);
    gate->SetOpenBarrier(1.0f);
    last.gates[1] = Vessa::PlaceFinishGate(level);
    last.gates[1]->SetTerrainLook(false, false, level.levelTheme);

    const OrientedPoint start = level.GetStartSpawnPoint(Vessa::Space::World);
    gameplay->OnLoaded.Add(level, [hub = gameplay.Get(), start] {
        hub->EnableCamera(true);
        hub->ActivateCamera(true);
        hub->SetSpawnPoint(start);
        hub->SetCameraMode(Vessa::CameraMode::game);
        hub->Respawn(cameraGlide);
        hub->Activate();
        hub->SetInteractable(true);
    });
    gameplay->OnSphereDeath.Add(level, [hub = gameplay.Get()] { hub->Deactivate(); });
    // Pickups go as they are rolled over, with nobody to count them.
    gameplay->OnCollectableReached.Add(level, [&level](Engine::Collider& pickup) {
        const Ref<Camera> camera = Camera::Main();
        level.CollectCollectable(&pickup, camera, camera ? &camera->GetTransform() : nullptr);
    });
    gameplay->OnKeyReached.Add(level, [&level](Engine::Collider& key) { level.CollectKey(&key); });
    // Mines blow up as in a run.
    gameplay->OnExplosiveTriggered.Add(level, [](IExplosiveLevelPart& part) { Vessa::SetOff(part); });
    gameplay->Init();
    driver.WaitUntil([&] { return gameplay->IsActivated(); }, Driver::usualPatience,
                     "the ball to be put on the course");
}

/// The ball goes back to the start of the ride and the level with it; it starts again after the given seconds.
void ResetRide(Driver& driver, Arguments& arguments) {
    constexpr float cameraGlide = 5.0f;
    const Ref<Vessa::Level> level = LastRide().level;
    const Ref<Vessa::Gameplay> gameplay = Vessa::Gameplay::Instance();
    if (!level || !gameplay) throw Failure("there is no ride to reset");
    HoldAtStart(driver, *level, [&gameplay] { gameplay->Respawn(cameraGlide); });
    gameplay->Activate();
    gameplay->SetInteractable(true);
    driver.Wait(arguments.NumberOr(0.0f));
    level->StartLevel();
}

const bool addedCommands = AddCommands({{"view-course", ViewCourse}, {"ride", Ride}, {"reset-ride", ResetRide}});

const bool addedFields = AddStatusFields({{"moversAway", []() -> Json { return MoversAway(); }}});

}  // namespace
}  // namespace Drive
