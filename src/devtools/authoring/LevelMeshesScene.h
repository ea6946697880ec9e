#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class Camera;
}

namespace Vessa {
class Level;
class LevelController;
}  // namespace Vessa

/// The mesh tools of level authoring on a course: a terrain piece's fingerprint and its text read back, and the
/// merging of the terrain and of the small parts into fewer objects to draw.
class LevelMeshesScene final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    std::string course = "obstacles_themeKinds";
    int theme = 0;
    Engine::Ref<Engine::Camera> camera;

private:
    void Start() override;
    void OnGui() override;
    void TakeFingerprint();
    /// The controller that merges, put back on the baked level for the tools.
    Vessa::LevelController& Controller();
    int Count() const;

    Engine::Ref<Vessa::Level> level;
    std::string fingerprint;
    std::string readBack;
    /// What each merge made.
    std::vector<std::string> merged;
};
