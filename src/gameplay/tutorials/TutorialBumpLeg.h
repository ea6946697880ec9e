#pragma once

#include "engine/scene/Component.h"

namespace Vessa {

/// One leg of the lesson's spring bumper: a piston with a spring round it, stretched between an anchor on the base
/// and one on the bumper, which the leg's object follows as the bumper springs out and wobbles.
class TutorialBumpLeg final : public Engine::Component {
public:
    /// How much longer the piston's model is drawn than it is long: the model is 0.64 m long.
    static constexpr float pistonStretch = 1.56232f;

    void Describe(Engine::Fields& fields) override;
    /// Lays the leg along the line between its anchors.
    void Refresh();

    Engine::Ref<Engine::Transform> leg_0;  // on the base
    Engine::Ref<Engine::Transform> leg_1;  // on the bumper
    Engine::Ref<Engine::Transform> piston;
    std::vector<Engine::Ref<Engine::Transform>> coils;
    float size = 0.0f;         // m between the anchors
    float pistonAngle = 0.0f;  // degrees
};

}  // namespace Vessa
