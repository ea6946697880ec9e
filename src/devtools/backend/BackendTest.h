#pragma once

#include <set>
#include <string>

#include "foundation/scene/Singleton.h"
#include "services/backend/BackendRecords.h"

namespace Vessa {

class Backend;
class BackendCredentials;
class BackendProgressManager;

/// A bench for every operation of the backend: it shows who the player is to the server, lets the developer change
/// that and the race that is sent, sends any operation and shows what came back as indented JSON.
/// Its fields and buttons are one scrolling panel of the developers' GUI, in place of a canvas window for each
/// operation with its OK and Cancel: every field is at hand at once, and the scene needs no windows of its own.
class BackendTest final : public Singleton<BackendTest> {
public:
    static inline bool isPresent = false;
    static inline std::string operationUrl;
    static inline std::string operationRequest;
    static inline std::string operationResponse;

    void Describe(Engine::Fields& fields) override;

    void SaveInventory();
    void SaveRace();
    void SaveProgress();
    /// Puts the input race in the progress queue, which sends it while the queue is switched on.
    void QueueProgress();
    void GetLeaderboard();
    void GetFastestRace();
    void GetRace();
    void GetTime();
    void CheckConflict();
    void SolveConflict();
    [[nodiscard]] BackendRace GetInputRace() const;
    /// A missing install id is made up first, so that the stored one is never empty.
    void SetCustomCredentials();
    /// The custom values become those of the credentials, as when their window opens.
    void FillCustomCredentials();

    /// Whether the number field of this label holds a text that is no number, and is tinted for it.
    [[nodiscard]] bool HoldsUnreadNumber(std::string_view label) const { return unreadNumbers.contains(label); }

    bool showGUI = true;
    bool showGUILog = true;

    // A mirror of the credentials, refreshed every frame.
    std::string GUID, GameCenterID, InstallID, PlayerName, AppVersion, RemoteInstallID;
    int Segment = 0;
    bool IsUserConflict = false;

    std::string customGUID, customInstallID, customPlayerName, customAppVersion;
    int customSegment = 0;

    std::string inventory = "this isthe inventory";
    std::int64_t RaceID = 1;
    int Track = 1;
    int TrackVersion = 1;
    int RaceType = 0;
    int SphereTier = 1;
    int SphereModel = 0;
    float SphereSpeed = 7.5f;
    float SphereHandling = 10.1f;
    float SphereEnergyCore = 5.5f;
    int Time = 10000;  // ms
    int Respawns = 0;
    int RaceStatus = 0;
    std::string RaceData = "this is the recording";
    int PositionAsPercent = -1;
    int conflictType = 0;
    bool conflictKeepDevice = true;

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnGui() override;
    void DrawPanel(float unit);
    void BeginOperation();

    template <class Data>
    void Show(std::string_view recordName, const Data* data, std::string_view fallback);
    void OnSaveRaceResponse(const ResponseContentSaveRaceData* data);
    void OnGetRaceResponse(const ResponseContentGetRaceData* data);
    void OnGetFastestRaceResponse(const ResponseContentGetFastestRaceData* data);
    void OnGetLeaderboardResponse(const ResponseContentGetLeaderboardData* data);
    void OnGetTimeResponse(const ResponseContentGetTimeData* data);
    void OnCheckConflictResponse(const ResponseContentCheckConflictData* data);
    void OnSaveProgressResponse(const ResponseContentSaveProgressData* data);

    Engine::Ref<Backend> backend;
    Engine::Ref<BackendProgressManager> progressManager;
    bool sendsQueue = false;
    std::set<std::string, std::less<>> unreadNumbers;
};

}  // namespace Vessa
