#pragma once

#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/ball/VessaTarget.h"
#include "gameplay/ball/Gameplay.h"
#include "gameplay/ball/PhysicalSphere.h"
#include "support/EngineTest.h"

/// The game's ball on a flat road 400 m long that runs along +z from the origin, ready to be steered.
struct BallFixture : EngineTest {
    BallFixture() {
        RunFrames();
        Start({{0, 0.5f, 0}, Math::identity});
    }

    /// Puts the ball there with the chase camera behind it, and lets the camera settle.
    void Start(const OrientedPoint& spawn) {
        gameplay->SetCameraMode(Vessa::CameraMode::game);
        gameplay->EnableCamera(true);
        gameplay->ActivateCamera(true);
        gameplay->SetSpawnPoint(spawn);
        gameplay->Respawn(0);
        gameplay->Activate();
        gameplay->SetInteractable(true);
        RunSeconds(1);
    }

    /// A finger from one point of the window to another, as fractions from its lower left, over so many frames.
    void Drag(Vector2 from, Vector2 to, int frames = 12, int finger = 1) {
        namespace Feed = Engine::Input::Feed;
        const Vector2 size(540, 960);
        Feed::FingerDown(finger, from * size);
        RunFrames();
        for (int frame = 1; frame <= frames; ++frame) {
            Feed::FingerMove(finger, Math::Lerp(from, to, static_cast<float>(frame) / frames) * size);
            RunFrames();
        }
        Feed::FingerUp(finger);
        RunFrames();
    }

    void Flick(float up = 0.3f, float right = 0.0f) { Drag({0.5f, 0.3f}, {0.5f + right, 0.3f + up}); }

    [[nodiscard]] Vessa::Shared::VessaTarget& Target() const { return *gameplay->GetVessaTarget(); }
    [[nodiscard]] Vessa::PhysicalSphere& Ball() const { return *gameplay->GetPhysicalSphere(); }
    [[nodiscard]] Engine::Rigidbody& Body() const { return Ball().Body(); }
    [[nodiscard]] const Vessa::Shared::PhysicalSphereProperties& Properties() const {
        return Ball().PhysicalProperties();
    }

    Engine::SceneObject& road = Build(R"({"name": "Road", "layer": "Terrain Static", "position": [0, -0.5, 190],
        "BoxCollider": {"size": [20, 1, 400], "material": "PhysicsMaterials/Terrain"}})");
    Engine::Ref<Vessa::Gameplay> gameplay = Engine::Instantiate("Prefabs/Game").GetComponent<Vessa::Gameplay>();
};
