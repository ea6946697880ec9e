#pragma once

#include "engine/scene/Component.h"

/// Its children light up one after another while something is awaited.
class LoadingDots final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    static constexpr int none = -1;

    void OnEnable() override;
    void Update() override;

    Color colorOff{0.5f, 0.5f, 0.5f};
    Color colorOn = Color::white;
    float sizeOff = 30.0f;
    float sizeOn = 35.0f;
    float interval = 1.0f;  // s
    /// The round includes a step with no dot lit.
    bool allOff = true;

    int dotOn = none;
    std::optional<float> lastTime;
};
