#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Camera;
class Collider;
class Text;
}  // namespace Engine

class GateChristmassLightShow;

namespace Vessa {

class Checkpoint;
class CheckpointV2;
class Level;
class UIButton;

/// Wires the scene "OldCheckpoints", where the two older checkpoints stand on a road as a level would hold them: the
/// arch turns on when the ball rolls through its trigger, as a level run turns a spawnpoint on, and the pin's
/// checkpoint when its pin is knocked over. RESET and every fall reset the level; TRIGGERS switches its physics. The
/// label also counts the rockets fired past the pin.
class OldCheckpointsWatch final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Start() override;
    void Update() override;
    void ResetCourse();
    void SwitchPhysics();

    Engine::Ref<Level> level;
    Engine::Ref<CheckpointV2> arch;
    Engine::Ref<Engine::Collider> archTrigger;
    Engine::Ref<Checkpoint> classic;
    /// Runs while the arch is on.
    Engine::Ref<GateChristmassLightShow> lights;
    bool lightsOn = false;
    /// Each switches itself off as it fires.
    std::vector<Engine::Ref<Engine::SceneObject>> rockets;
    /// The roadside shot's camera, which a reset switches off again.
    Engine::Ref<Engine::Camera> shot;
    Engine::Ref<Engine::Text> label;
    Engine::Ref<Engine::Text> rocketsLabel;
    Engine::Ref<UIButton> reset;
    Engine::Ref<UIButton> triggers;
    bool physics = true;
};

}  // namespace Vessa
