#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Vessa {

/// Wires the scene "PlaytestUtilities", where the small playtest pieces do their jobs side by side: a leader circles
/// and a ring synchronised to it follows; markers are anchored on a board that turns; a panel tells the simulated
/// clock, which its buttons move on, the ring's distance from the leader and the main light's shadows. The disablers
/// that hide the scene's notes are set on their own objects.
class PlaytestUtilitiesShowcase final : public Engine::Component {
public:
    /// Where the markers sit on the board, from its lower left (0, 0) to its upper right (1, 1), in their order.
    static constexpr std::array<Vector2, 5> spots{
        {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.5f}, {0.0f, 1.0f}, {1.0f, 1.0f}}};

    void Describe(Engine::Fields& fields) override;

private:
    void Start() override;
    void Update() override;
    void OnGui() override;
    void PlaceMarkers();

    Engine::Ref<Engine::Transform> leader;
    Engine::Ref<Engine::Transform> follower;
    Engine::Ref<Engine::Transform> board;
    std::vector<Engine::Ref<Engine::SceneObject>> markers;
    Vector2 boardSize{4.0f, 2.0f};
    float circleRadius = 2.5f;  // m, of the leader's round
    float circleSeconds = 6.0f;
    float boardTurnSeconds = 20.0f;
    float boardSwing = 40.0f;  // degrees each way
    Vector3 circleCentre{};
    float elapsed = 0.0f;
};

}  // namespace Vessa
