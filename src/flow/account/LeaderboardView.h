#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Template;
}  // namespace Engine

namespace Vessa {

struct LeaderboardRow;

/// The leaderboard's window, for a games service that has none of its own. It lies over everything until it is closed.
class LeaderboardView final : public Engine::Component {
public:
    /// From now on, opens whenever the games service is asked to show its leaderboard.
    static void Install();

    void Describe(Engine::Fields& fields) override;

private:
    static void Open(const std::vector<LeaderboardRow>& rows);

    void Awake() override;
    void AddRow(const LeaderboardRow& entry);

    Engine::Ref<Engine::Transform> window;
    Engine::Ref<Engine::Transform> list;
    Engine::Asset<Engine::Template> row;
    Engine::Ref<Engine::Button> buttonClose;
};

}  // namespace Vessa
