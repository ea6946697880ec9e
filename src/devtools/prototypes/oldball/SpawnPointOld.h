#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Vessa::OldBall {

/// Where the old ball comes back after a fall or a restart: the one object "SpawnPoint", made when the scene has none.
class SpawnPointOld final : public Engine::Component {
public:
    static void Init();
    static Engine::Ref<SpawnPointOld> GetInstance();
    static Engine::Ref<Engine::SceneObject> GetGameObject();
    static void SetPosition(const Vector3& pos, bool isAtLevelStart);
    static void SetRotation(const Quaternion& rot);
    /// Whether it stands at the level's start, which makes the next respawn a restart.
    static bool IsLevelStart();
};

/// Plays a fixed upward swipe into the touch handler when the right mouse button is let go, in the editor only.
class GestureSimulator final : public Engine::Component {
public:
    void createTouchList();
    void TwoTouchEnd(Vector3 touchPosition, float touchDistance);

    [[nodiscard]] const std::vector<Vector3>& Touches() const { return touches; }

private:
    static constexpr int pointCount = 10;

    void Start() override;
    void Update() override;
    void Begin();

    std::vector<Vector3> touches;
    int currentTouchIdx = 0;
    bool simulate = false;
};

}  // namespace Vessa::OldBall
