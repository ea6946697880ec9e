/*
 * Runs a table where the player drags a ball with a finger and throws it at a wheel. Start fixes
 * the throw line and initialises the level, whose load event leads to OnLevelInit and the terrain
 * pieces. Update gathers the first touch into `pointer`; FixedUpdate consumes it, spawning a ball,
 * moving it along while recording points, and letting it go with a force made from them. A thrown
 * ball then reports the slice it hits through the static OnHitWheel, or is removed once it has
 * fallen. The menu in OnGui edits the same fields that the throw reads.
 */
#include "devtools/prototypes/skeeball/SkeeBall.h"

#include <cmath>

#include "devtools/prototypes/wheel/WheelSlices.h"
#include "engine/core/Format.h"
#include "engine/device/Screen.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Layers.h"
#include "gameplay/authoring/LevelEditorPublicEvents.h"
#include "gameplay/level/Level.h"
#include "gameplay/terrain/Terrain.h"

REGISTER_COMPONENT(SBBall);
REGISTER_COMPONENT(SBCamera);
REGISTER_COMPONENT(SBGame);

void SBBall::Describe(Engine::Fields& fields) {
    fields("theCollider", theCollider)("theRigidbody", theRigidbody);
}

void SBBall::Update() {
    // A ball that misses the wheel and falls below y = -10 is removed without an event.
    if (theRigidbody && theRigidbody->Position().y < -10) Engine::Destroy(Object());
}

void SBBall::OnCollisionEnter(const Engine::Collision& collision) {
    // The ball lives on until Destroy takes effect, so touching two slices can bring a second
    // call; the flag keeps it to one report.
    if (firedEvent) return;
    // The slice colliders are children of the wheel's object, so the parent's name is tested.
    // Unless it is exactly "Wheel", the hit goes unreported and the ball stays.
    const Engine::Transform* parent = collision.Object().GetTransform().Parent();
    if (!parent || parent->Object().Name() != "Wheel") return;
    // The whole number after "SliceCollider", not its last digit: on a wheel of more than ten slices, slice 12
    // would otherwise be taken for slice 2.
    const auto slice = WheelSlices::SliceFromColliderName(collision.Object().Name());
    if (!slice) return;
    if (OnHitWheel.HasHandlers()) OnHitWheel(*slice);
    if (theCollider) theCollider->SetEnabled(false);
    firedEvent = true;
    Engine::Destroy(Object());
}

void SBCamera::Describe(Engine::Fields& fields) {
    fields("theCamera", theCamera);
}

void SBGame::Describe(Engine::Fields& fields) {
    fields("sbCamera", sbCamera)("ballPrefab", ballPrefab)("hideRamp", hideRamp)(
        "screenLimitMarker", screenLimitMarker)("lastPositionsCount", lastPositionsCount)(
        "resetVelocity", resetVelocity)("forcePower", forcePower)("powerAdd", powerAdd)("consecutiveValidTapsNeeded",
                                                                                        consecutiveValidTapsNeeded);
}

namespace {

// Prefers the holder's camera and falls back to the main one. The result can still be null, so
// callers test it.
Engine::Camera* TableCamera(const Engine::Ref<SBCamera>& holder) {
    if (holder && holder->theCamera) return holder->theCamera.Get();
    return Engine::Camera::Main().Get();
}

}  // namespace

void SBGame::Start() {
    Engine::RenderSettings::Current().shadowDistance = 60;
    // The template stays inactive; NewBall switches on the copy that it makes.
    if (ballPrefab) ballPrefab->Object().SetActive(false);
    lastPositions.clear();
    // The marker's height on the screen becomes the throw line, and must be read before the marker
    // is destroyed. It is read once, so moving the camera later does not move the line. Without a
    // marker or camera the limit stays 0, and a press at height 0 or above picks up no ball.
    if (screenLimitMarker) {
        if (Engine::Camera* camera = TableCamera(sbCamera)) {
            screenYLimit = camera->WorldToScreenPoint(screenLimitMarker->GetTransform().Position()).y;
        }
        Engine::Destroy(*screenLimitMarker);
    }
    level = ResourceHandler::LoadExistingLevel();
    if (level) {
        // The handler and the flag come before Init, so that they are in place even if loading
        // ends inside that call.
        level->OnLoaded.Add(*this, [this] { OnLevelInit(*level); });
        level->skipSkinablesSetupAtInit = true;
        const auto start = level->GetStartSpawnPoint(Vessa::Space::World);
        level->Init(start.position, start.rotation, true);
    } else {
        Engine::Log::Warning("the skee-ball table has no level to throw on");
    }
    useSecretGestureForMenu = true;
}

void SBGame::OnLevelInit(Vessa::Level& loaded) {
    loaded.SetEnablePhysics(true);
    loaded.ResetLevel();
    loaded.StartLevel();
    OnLevelLoaded(loaded.Object());
}

void SBGame::OnLevelLoaded(Engine::SceneObject& levelRoot) {
    const int obstacle = Engine::Layers::NameToLayer("Obstacle");
    if (obstacle < 0) Engine::Log::Warning("the layer \"Obstacle\" is not in \"Settings/Layers\"");
    int found = 0;
    for (Engine::Transform* child : std::vector(levelRoot.GetTransform().Children())) {
        Engine::SceneObject& piece = child->Object();
        if (!piece.GetComponent<Vessa::Terrain>()) continue;
        // The order of the children decides their roles. The platform skips the rest of the loop
        // and keeps its layer; the ramp and later terrain pieces move to "Obstacle" if that layer
        // exists.
        if (++found == 1) {
            terrainPlatform = piece;
            continue;
        }
        if (found == 2) {
            terrainRamp = piece;
            piece.SetActive(hideRamp);
        }
        if (obstacle >= 0) piece.SetLayer(obstacle);
    }
}

// Needs a ballPrefab whose object carries an SBBall, as neither is tested here; FixedUpdate checks
// the prefab first.
SBBall& SBGame::NewBall() {
    Engine::SceneObject& ball = Engine::Instantiate(ballPrefab->Object());
    ball.SetActive(true);
    return *ball.GetComponent<SBBall>();
}

bool SBGame::GetProjectedPosition(const Vector2& screenPosition, Vector3& position) {
    position = Vector3{0};
    Engine::Camera* camera = TableCamera(sbCamera);
    if (!camera) return false;
    const Engine::Ray ray = camera->ScreenPointToRay(screenPosition);
    static const Engine::LayerMask ground = Engine::LayerMask::Named({"Terrain Static"});
    const auto hit = Engine::Physics::Raycast(ray, Engine::Physics::farthest, ground);
    if (!hit || hit->distance <= 0) return false;
    const float distance = hit->distance;
    const float height = ray.origin.y;
    // Backs up along the ray until the point is 0.5 above the ground, taking the ground to lie at
    // y = 0. From a height of 10 and a distance of 20 the ray drops 0.5 per unit, so it backs up
    // by 1, to 19.
    position = ray.origin + ray.direction * (distance - 0.5f / (height / distance));
    return true;
}

Vector3 SBGame::CalculateForce() const {
    if (lastPositions.size() < 2) return Vector3{0};
    // Spans the recorded drag from oldest to newest point. A drag of 2 units with a forcePower of
    // 20 gives 2 / 10 * 20 = 4.
    return (lastPositions.back() - lastPositions.front()) / 10.0f * static_cast<float>(forcePower);
}

bool SBGame::IsTapPositionInTheZone(const Vector2& tapPosition) {
    const Vector2 screen = Engine::Screen::Size();
    return tapPosition.x > screen.x * 0.4f && tapPosition.x < screen.x * 0.6f && tapPosition.y > screen.y * 0.9f;
}

void SBGame::Update() {
    const auto touches = Engine::Input::Touches();
    if (!touches.empty()) {
        const Engine::Touch& touch = touches.front();
        pointer.position = touch.position;
        // These flags are raised here and lowered in FixedUpdate, so a press in a frame without a
        // physics step is not lost.
        if (touch.phase == Engine::TouchPhase::Began) pointer.pressed = true;
        if (touch.IsOver()) pointer.released = true;
        pointer.held = !touch.IsOver();
    } else {
        pointer.held = false;
    }
    if (useSecretGestureForMenu && !showMenu) CheckSectretGesture();
}

// A tap counts if it starts and ends in the zone; a start or an end outside sets the count back to
// 0. While two or more fingers are down, nothing changes.
void SBGame::CheckSectretGesture() {
    const auto touches = Engine::Input::Touches();
    if (touches.size() != 1) return;
    const Engine::Touch& touch = touches.front();
    const bool inZone = IsTapPositionInTheZone(touch.position);
    if (touch.phase == Engine::TouchPhase::Began) {
        clickStartedInTheZone = inZone;
        if (!inZone) consecutiveValidTaps = 0;
    } else if (touch.IsOver() && clickStartedInTheZone) {
        clickStartedInTheZone = false;
        if (!inZone) {
            consecutiveValidTaps = 0;
        } else if (++consecutiveValidTaps >= consecutiveValidTapsNeeded) {
            consecutiveValidTaps = 0;
            showMenu = true;
        }
    }
}

void SBGame::FixedUpdate() {
    const Pointer now = pointer;
    // Cleared once copied, so that a press or release acts in one step even if several run before
    // the next Update. `held` and `position` stay, as they describe a lasting state.
    pointer.pressed = pointer.released = false;
    if (now.pressed && now.position.y < screenYLimit && !currentBall && ballPrefab) {
        currentBall = NewBall();
        lastPositions.clear();
        Vector3 point;
        if (GetProjectedPosition(now.position, point)) {
            currentBall->GetTransform().SetPosition(point);
            if (currentBall->theRigidbody) currentBall->theRigidbody->SetPosition(point);
            // The first drag step measures its velocity from here, not from where the previous
            // ball was let go.
            prevBallPosition = point;
        }
    }
    if (!currentBall) return;
    Vector3 point;
    if (now.held && GetProjectedPosition(now.position, point) && currentBall->theRigidbody) {
        currentBall->theRigidbody->MovePosition(point);
        // The movement since the last point becomes the velocity: 0.1 units give 6. With a
        // forcePower of 0 or less, no force is added to it at the throw.
        currentBall->theRigidbody->SetVelocity((point - prevBallPosition) * 60.0f);
        if (lastPositionsCount > 0) {
            // Removing before adding lets the list settle at one point more than the setting: a
            // count of 5 keeps 6 points, which are 5 steps.
            if (std::ssize(lastPositions) > lastPositionsCount) lastPositions.pop_front();
            lastPositions.push_back(point);
        }
        prevBallPosition = point;
    }
    // Crossing the line throws even while the finger is down. A quick tap arrives here in the step
    // that made the ball, with no points recorded and so no force.
    if (!now.released && now.position.y <= screenYLimit) return;
    if (forcePower > 0 && currentBall->theRigidbody) {
        if (resetVelocity) currentBall->theRigidbody->SetVelocity(Vector3{0});
        currentBall->theRigidbody->AddForce(CalculateForce(), Engine::ForceMode::VelocityChange);
    }
    currentBall = nullptr;
}

void SBGame::OnGui() {
    using namespace Engine;
    // In gesture mode the button is hidden along with the menu, so three new taps are needed to
    // bring it back.
    if (useSecretGestureForMenu && !showMenu) return;
    const Vector2 screen = Screen::Size();
    const float a = screen.y * 0.04f;
    const float width = screen.x;
    Gui::SetFontSize(std::round(screen.y * 0.02f));
    if (Gui::Button({0.5f * a, 0.5f * a, 1.5f * a, a}, showMenu ? "Hide" : "Show")) showMenu = !showMenu;
    if (!showMenu) return;
    const Gui::Style green{.color = Color::Hex(0x35D04A)};
    const auto stepper = [&](float y, int& value, bool floorAtZero) {
        if (Gui::Button({0.35f * width, y, 0.25f * width, a}, "- 1") && !(floorAtZero && value <= 0)) --value;
        if (Gui::Button({0.6f * width, y, 0.25f * width, a}, "+ 1")) ++value;
    };
    Gui::Label({0.35f * width, a, 0.5f * width, a}, fmt::format("Force Power: {}", forcePower), green);
    stepper(1.6f * a, forcePower, false);
    if (forcePower > 0) {
        Gui::Label({0.35f * width, 3 * a, 0.5f * width, a}, fmt::format("Force Points: {}", lastPositionsCount), green);
        stepper(3.6f * a, lastPositionsCount, true);
        if (Gui::Button({0.35f * width, 5 * a, 0.5f * width, a}, fmt::format("resetVelocity: {}", resetVelocity))) {
            resetVelocity = !resetVelocity;
        }
    }
    // The points are cleared at the next pick-up, so the last throw's steps stay readable. Points
    // at 0, 1 and 3 along a line show 1.000 and 2.000.
    if (lastPositions.size() > 1) {
        std::string steps = "Last Positions: ";
        for (std::size_t i = 1; i < lastPositions.size(); ++i) {
            steps += fmt::format("{:.3f}, ", glm::length(lastPositions[i] - lastPositions[i - 1]));
        }
        Gui::Label({0.1f * a, 6 * a, width - 0.1f * a, a}, steps, {.color = Color::black});
    }
    // The ramp's switch has a row of its own, below the steps: on the row of "resetVelocity: " the two buttons
    // would lie on each other and a press would toggle both.
    if (terrainRamp) {
        if (Gui::Button({0.35f * width, 7 * a, 0.5f * width, a},
                        fmt::format("Ramp: {}", terrainRamp->IsActiveSelf()))) {
            terrainRamp->SetActive(!terrainRamp->IsActiveSelf());
        }
    }
}
