#pragma once

#include <vector>

#include "engine/scene/Component.h"

class DebugChangeThemes;

namespace Engine {
class Text;
}  // namespace Engine

namespace Vessa {

class UIButton;

/// Wires the scene "ThemeMaterials": COLLECT switches on the theme tool's run, which gathers the materials of its
/// themes once and switches itself off; the page lays out a ball in each material gathered, in their order.
class ThemeMaterialsWatch final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Start() override;
    void Update() override;
    void Lay();

    Engine::Ref<DebugChangeThemes> tool;
    /// Copied for each material, in rows of `perRow` from `origin`.
    Engine::Ref<Engine::SceneObject> swatch;
    Engine::Ref<Engine::Transform> origin;
    int perRow = 8;
    float spacing = 1.0f;
    std::vector<Engine::Ref<Engine::SceneObject>> laid;
    /// How many times the tool has gathered, seen as its run switching itself off.
    int runs = 0;
    bool wasRunning = false;
    Engine::Ref<Engine::Text> label;
    Engine::Ref<UIButton> collect;
};

}  // namespace Vessa
