#pragma once

#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Component.h"

namespace Engine {
class Material;
class Renderer;
}  // namespace Engine

namespace Vessa {

/// The police ball's light bar: a burst of red and blue strobes, a pause, a slow red and blue flash, a pause, and
/// again, with counts and pauses that vary from one round to the next.
class SphereCopLights final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    [[nodiscard]] int CurrentPlay() const { return currentPlay; }

private:
    enum Play { strobe, pauseAfterStrobe, normal, pauseAfterNormal };

    void Start() override;
    void Update() override;
    void Show(const Engine::Asset<Engine::Material>& material) const;
    /// Every change of phase starts its count afresh, with the light off (red for the flash).
    void GoTo(Play play);

    Engine::Ref<Engine::Renderer> theRenderer;
    Engine::Asset<Engine::Material> materialRed;
    Engine::Asset<Engine::Material> materialBlue;
    Engine::Asset<Engine::Material> materialOff;
    float intervalStrobe = 0.04f;  // s
    float intervalNormal = 0.25f;  // s
    std::vector<Engine::Asset<Engine::Material>> materialSequenceStrobe;
    int strobesRepetitions = 3;
    int normalRepetitions = 6;
    float pause1 = 1.0f;  // s
    float pause2 = 1.0f;  // s
    bool randomize = true;

    float lastTime = 0.0f;
    int currentIdx = 0;
    int currentPlay = strobe;
    int currentRepetition = 0;
    /// Its own, so that a light bar on show never changes how a level is put together.
    Engine::RandomGenerator random{31};
};

}  // namespace Vessa
