#pragma once

#include <array>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "services/backend/BackendCredentials.h"
#include "services/backend/BackendOperations.h"

namespace Vessa {

/// The client of the game's backend: one POST of JSON a call, answered with the user and the call's data. One call runs
/// at a time in each of two slots, progress and the rest; a newer one in a slot drops the older without a callback.
/// Nothing of a player's game reaches it: only development tools call it.
class Backend final : public Engine::Component {
public:
    /// Real seconds, on the game's clock, after which a call ends as failed: without it a server that never answers
    /// would hold its slot, and the caller's wait, for good.
    static constexpr float timeoutSeconds = 15.0f;
    static constexpr float transportSlackSeconds = 5.0f;

    template <class Data>
    using OnResponse = Engine::Action<const Data*>;

    void Describe(Engine::Fields& fields) override;

    void Init();

    void GetTime(OnResponse<ResponseContentGetTimeData> onResponse);
    void SaveInventory(std::string inventory);
    void SaveProgress(const BackendProgress& progress, OnResponse<ResponseContentSaveProgressData> onResponse);
    void CheckConflict(OnResponse<ResponseContentCheckConflictData> onResponse);
    void SolveConflict(LoginConflictType conflictType, bool keepDevice);
    void GetRace(std::int64_t raceID, OnResponse<ResponseContentGetRaceData> onResponse);
    void SaveRace(const BackendRace& race, OnResponse<ResponseContentSaveRaceData> onResponse);
    void GetFastestRace(int levelID, int levelVersion, OnResponse<ResponseContentGetFastestRaceData> onResponse);
    void GetLeaderboard(int levelID, int levelVersion, int positionAsPercent,
                        OnResponse<ResponseContentGetLeaderboardData> onResponse);
    void GetLeaderboardChallenge(int levelID, int levelVersion, float positionAsPercent,
                                 OnResponse<ResponseContentGetLeaderboardChallengeData> onResponse);

    /// A call runs in the general slot.
    [[nodiscard]] bool IsBusy() const;
    [[nodiscard]] bool HaveUserConflict() const { return haveUserConflict; }

    void SetLoadingIndicator(Engine::Ref<Engine::SceneObject> indicator);
    void SetAppVersion(std::string version) { backendCredentials->SetAppVersion(std::move(version)); }
    void SetSegment(int segment) { backendCredentials->SetSegment(segment); }
    void SetPlayerName(std::string name) { backendCredentials->SetPlayerName(std::move(name)); }
    /// Stored at once.
    void SetGUID(std::string guid);
    void Debug_SetInstallID(std::string installID) { backendCredentials->DebugSetInstallID(std::move(installID)); }

    [[nodiscard]] BackendLoginData GetLoginData() const { return backendCredentials->GetBackendLoginData(); }
    [[nodiscard]] BackendCredentials& DebugGetCredentials() { return *backendCredentials; }
    /// The address and the request of the last call, for the developers' tools.
    [[nodiscard]] const std::string& LastUrl() const { return lastUrl; }
    [[nodiscard]] const std::string& LastRequest() const { return lastRequest; }

    Engine::Event<> OnUserConflictJustFound;

private:
    enum Slot { General, Progress };

    void Awake() override { Init(); }

    template <class Operation, class Data, class... Args>
    void StartAnswered(Slot slot, OnResponse<Data> onResponse, Args&&... args);
    void StartIn(Slot slot, std::unique_ptr<BackendOperation> operation);
    BackendOperation::OnFinishDelegate FinishIn(Slot slot);
    void OnOperationFinish(Slot slot, std::optional<BackendLoginData> receivedUserData, LoginStatus loginStatus);
    Engine::Routine Run(std::unique_ptr<BackendOperation> operation);
    void ShowIndicator(bool shown);

    std::unique_ptr<BackendCredentials> backendCredentials;
    bool haveUserConflict = false;
    Engine::Ref<Engine::SceneObject> loadingIndicator;
    std::array<Engine::RoutineHandle, 2> slots;  // currentOperation, currentProgressOperation
    std::string lastUrl;
    std::string lastRequest;
};

}  // namespace Vessa
