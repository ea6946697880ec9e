/*
 * Keeps one respawn object, with a flag for whether it stands at the level's start, and plays
 * scripted swipes for trying the ball without a finger. The static spawn functions share one
 * state, and each runs Init first, so callers need no setup order. In the editor that first run
 * also moves the object to a marker found in the scene. The simulator holds a list of points and
 * feeds it to BallTouchHandler as a begin, one move per Update and an end.
 */
#include "devtools/prototypes/oldball/SpawnPointOld.h"

#include "devtools/prototypes/oldball/BallTouchHandler.h"
#include "engine/device/Application.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/runtime/PerRun.h"
#include "engine/scene/Scene.h"

namespace Vessa::OldBall {
namespace {

struct TheSpawnPoint {
    Engine::Ref<SpawnPointOld> instance;
    Engine::Ref<Engine::SceneObject> parentObject;
    // Stays false until Init finds a level start marker in the editor or SetPosition passes true.
    bool isLevelStart = false;
};

TheSpawnPoint& The() {
    return Engine::PerRun<TheSpawnPoint>();
}

// Offsets in the marker's own space, put through TransformPoint, so a tilted marker tilts the lift
// with it.
constexpr Vector3 aboveLevelStart{0.0f, 0.5415f, 0.0f};
constexpr Vector3 aboveOldLevelStart{0.0f, 0.75f, 0.0f};
constexpr float swipeStep = 100.0f;  // reference pixels between two points

}  // namespace

REGISTER_COMPONENT(SpawnPointOld);
REGISTER_COMPONENT(GestureSimulator);

void SpawnPointOld::Init() {
    TheSpawnPoint& the = The();
    // Once an instance is held, the marker search below is not repeated, so a position given later
    // through SetPosition is not overwritten by the next call.
    if (the.instance) return;
    the.parentObject = Engine::Scene::Find("SpawnPoint");
    if (the.parentObject) {
        the.instance = the.parentObject->GetComponent<SpawnPointOld>();
    } else {
        Engine::SceneObject& made = Engine::SceneObject::Create("SpawnPoint");
        the.parentObject = made;
        the.instance = made.AddComponent<SpawnPointOld>();
    }
    if (!Engine::Application::Current().isEditor) return;
    if (const auto debugSpawn = Engine::Scene::Find("DEBUG Spawn")) {
        the.parentObject->GetTransform().SetPositionAndRotation(debugSpawn->GetTransform().Position(),
                                                                debugSpawn->GetTransform().Rotation());
        // The debug marker wins over a level start, and leaving here keeps isLevelStart as it was.
        return;
    }
    Engine::Ref<Engine::SceneObject> start = Engine::Scene::Find("Level Start");
    const bool isOld = !start;
    if (isOld) start = Engine::Scene::Find("Level Start Old");
    if (!start) return;
    Engine::Log::Info("init spawn point to Level Start");
    the.isLevelStart = true;
    const Engine::Transform& marker = start->GetTransform();
    the.parentObject->GetTransform().SetPositionAndRotation(
        marker.TransformPoint(isOld ? aboveOldLevelStart : aboveLevelStart), marker.Rotation());
}

Engine::Ref<SpawnPointOld> SpawnPointOld::GetInstance() {
    Init();
    return The().instance;
}

Engine::Ref<Engine::SceneObject> SpawnPointOld::GetGameObject() {
    Init();
    return The().parentObject;
}

void SpawnPointOld::SetPosition(const Vector3& pos, bool isAtLevelStart) {
    // Init has to come first: run later, its marker placement could replace this position, and its
    // isLevelStart this flag.
    Init();
    if (const auto object = The().parentObject) object->GetTransform().SetPosition(pos);
    The().isLevelStart = isAtLevelStart;
}

void SpawnPointOld::SetRotation(const Quaternion& rot) {
    Init();
    if (const auto object = The().parentObject) object->GetTransform().SetRotation(rot);
}

bool SpawnPointOld::IsLevelStart() {
    Init();
    return The().isLevelStart;
}

// --- The gesture simulator.

void GestureSimulator::Start() {
    createTouchList();
}

void GestureSimulator::createTouchList() {
    touches.clear();
    // Dividing by the touch multiplier turns reference pixels into screen pixels. With a
    // multiplier of 2 the step is 50, so the ten points run from y 0 to y 450, all at 70% of the
    // screen's width.
    const float step = swipeStep / UtilsOld::GetScreenTouchMultiplier();
    const float x = 0.7f * static_cast<float>(Engine::Screen::Width());
    for (int i = 0; i < pointCount; ++i) touches.emplace_back(x, step * static_cast<float>(i), 0.0f);
}

void GestureSimulator::TwoTouchEnd(Vector3 /*touchPosition*/, float /*touchDistance*/) {
    // A swipe already playing is left alone, since rebuilding the list and starting over would cut
    // it off without its end event.
    if (Engine::Application::Current().isEditor && !simulate) {
        createTouchList();
        Begin();
    }
}

void GestureSimulator::Begin() {
    currentTouchIdx = 0;
    simulate = true;
    // Needs a filled list, as front() on an empty vector is undefined; Start and TwoTouchEnd both
    // build it beforehand. The first point is sent again as the first move.
    BallTouchHandler::FireOneTouchBegin(touches.front());
}

void GestureSimulator::Update() {
    if (simulate) {
        if (currentTouchIdx < static_cast<int>(touches.size())) {
            const Vector3& point = touches[static_cast<std::size_t>(currentTouchIdx)];
            BallTouchHandler::FireOneTouchMove(point);
            // The object shows the playback as a fraction of the screen: x stays at 0.7 while y
            // climbs.
            GetTransform().SetPosition({point.x / static_cast<float>(Engine::Screen::Width()),
                                        point.y / static_cast<float>(Engine::Screen::Height()), 0.0f});
            ++currentTouchIdx;
        } else {
            // Reached one Update after the last move, so ten points take ten Updates of moves and
            // an eleventh for the end. The flag is cleared before the button check below, so a
            // release in this same frame can start the next swipe.
            simulate = false;
            BallTouchHandler::FireOneTouchEnd(touches.back());
        }
    }
    if (!simulate && Engine::Input::GetMouseButtonUp(Engine::MouseButton::Right) &&
        Engine::Application::Current().isEditor) {
        Begin();
    }
}

}  // namespace Vessa::OldBall
