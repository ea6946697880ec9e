#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Engine {
class Text;
}

namespace Vessa {

/// A text that waits: its words, then one, two and three dots, over and over, also while the game is paused.
class LoadingDotsText final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void UpdateLabel();
    [[nodiscard]] int Dots() const { return dots; }

    std::string prefix;

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    Engine::Ref<Engine::Text> label;
    float interval = 0.2f;  // s between steps
    float lastUpdate = 0.0f;
    int dots = 0;
};

}  // namespace Vessa
