#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Vessa {

class Gameplay;
class Level;
class SharedData;

/// A row of checkpoint buttons in the open debug menu during a level run: the start (0), each spawnpoint by its
/// number, and the finish (1457). A jump marks the run as cheated, so that its recording is never uploaded.
/// Its buttons are drawn with the debug menu's own GUI rather than as a group of canvas buttons: the menu's dimming
/// layer covers the game's canvas, and the buttons must stand over it beside the menu.
class DebugRespawner final : public Engine::Component {
public:
    static constexpr int finishValue = 1457;
    static inline bool cheatingUsed = false;

    /// Made inactive, placed first among the root objects.
    static DebugRespawner& Create();

    void SetSharedData(SharedData& hub);
    void AddSpawnPointsButtons(int count);
    void OnSpawnButtonSelected(int value);
    /// The values of the buttons on show, in order.
    [[nodiscard]] const std::vector<int>& Buttons() const { return buttons; }

private:
    void Update() override;
    void OnGui() override;
    Engine::Ref<Level> TryToGetLevel() const;

    Engine::Ref<SharedData> shared;
    Engine::Ref<Gameplay> gameplay;
    Engine::Ref<Level> level;
    std::vector<int> buttons;
};

}  // namespace Vessa
