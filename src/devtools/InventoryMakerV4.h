#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "progress/economy/LevelSettingsData.h"
#include "progress/economy/legacy/v4_UserInventory.h"
#include "services/backend/BackendRecords.h"

namespace Vessa {
class Backend;
class DebugSocialData;
}  // namespace Vessa

/// Rebuilds a player's inventory in the fourth format from their results on the backend: each level's leaderboard gives
/// their own time, which unlocks the level with its stars; the gaps below the last are filled, and the balls follow
/// from the levels held. The result is the secured text, for the operator to copy.
class InventoryMakerV4 final : public Engine::Component {
public:
    /// Levels whose presence means a ball owned.
    static constexpr std::array sphereLevels{1, 6, 14, 22, 30};

    void Describe(Engine::Fields& fields) override;
    void StartGeneration();
    [[nodiscard]] bool IsGenerating() const { return generating; }

    std::string GUID;
    std::string InstallID;
    std::string GameCenterID;
    std::string PlayerName;
    std::string AppVersion;
    int Segment = 0;
    bool doGenerateInventory = false;
    std::string status;
    std::string generatedInventory;

private:
    void Start() override;
    void Update() override;
    void OnGui() override;
    void SetCredentials();
    Engine::Routine GenerationCoroutine();
    void OnGetLeaderboardResponse(const Vessa::ResponseContentGetLeaderboardData* response);

    Engine::Ref<Vessa::Backend> backend;
    Engine::Ref<Vessa::DebugSocialData> debugSocialData;
    bool _IsUserConflict = false;
    bool generating = false;
    Vessa::LevelSettingsData levelSettingsData;
    VessaV4::v4_UserInventory userInventory;
    bool waitingForResponse = false;
    int currentLevel = 0;
};
