/*
 * Asks the backend for one level's leaderboard at a time and turns the answers into an inventory
 * text. A run starts from the window's button or from the doGenerateInventory field;
 * StartGeneration then makes an empty record, gives the player's identity to the backend and
 * starts the coroutine. The coroutine and the response callback take turns through
 * waitingForResponse and currentLevel: one sends a request and idles, the other records the time
 * and moves to the next level. After the last level the coroutine fills the gaps, sets the ball
 * counts and writes the text that the window shows.
 */
#include "devtools/InventoryMakerV4.h"

#include "engine/device/Application.h"
#include "engine/device/Screen.h"
#include "engine/gui/Gui.h"
#include "engine/scene/Scene.h"
#include "services/account/DebugSocialData.h"
#include "services/backend/Backend.h"

namespace {

using namespace Engine;

constexpr int noPosition = -1;  // asks the leaderboard for the player's own place

}  // namespace

REGISTER_COMPONENT(InventoryMakerV4);

void InventoryMakerV4::Describe(Fields& fields) {
    fields("debugSocialData", debugSocialData)("GUID", GUID)("InstallID", InstallID)("GameCenterID", GameCenterID)(
        "PlayerName", PlayerName);
    fields("AppVersion", AppVersion)("Segment", Segment)("doGenerateInventory", doGenerateInventory);
}

void InventoryMakerV4::Start() {
    status = "waiting...";
    // The scene's own client, so that the tool works against whatever server --backend names.
    backend = Scene::FindComponent<Vessa::Backend>();
}

void InventoryMakerV4::Update() {
    _IsUserConflict = backend && backend->HaveUserConflict();
    // A flag set during a run is kept, and starts another run once the present one ends.
    if (!generating && doGenerateInventory) {
        doGenerateInventory = false;
        StartGeneration();
    }
}

// Both callers here check generating first, and a new caller must too: a second start would
// replace the record that a running coroutine is still filling. Without a backend it returns
// before generating is set, so the operator can try again.
void InventoryMakerV4::StartGeneration() {
    if (!backend) {
        status = "no backend in the scene";
        return;
    }
    generating = true;
    status = "starting...";
    levelSettingsData = Vessa::LevelSettingsData::CreateInstance(Vessa::LevelSettingsData::default_filename);
    // A fresh record, with the first level open as every new player has it.
    userInventory = VessaV4::v4_UserInventory::CreateInstance("", false);
    userInventory.appVersion = AppVersion;
    userInventory.playerName = PlayerName;
    SetCredentials();
    StartRoutine(GenerationCoroutine());
}

// Has to run before the coroutine sends its first request, so that the requests go out under this
// identity. The social data may be absent, but the backend may not: StartGeneration has already
// checked it.
void InventoryMakerV4::SetCredentials() {
    if (debugSocialData) debugSocialData->SetAuthenticatedUser(GameCenterID, PlayerName);
    backend->SetGUID(GUID);
    backend->Debug_SetInstallID(InstallID);
    backend->SetAppVersion(AppVersion);
    backend->SetSegment(Segment);
    backend->SetPlayerName(PlayerName);
}

Routine InventoryMakerV4::GenerationCoroutine() {
    currentLevel = 1;
    // Levels are looked up by number, so the keys of levelData must run from 1 to this count
    // without a gap.
    const int count = static_cast<int>(levelSettingsData.levelData.size());
    while (currentLevel <= count) {
        status = fmt::format("processing Level {} ...", currentLevel);
        if (waitingForResponse) {
            co_await NextFrame();
            continue;
        }
        // Set before the call, so that an answer arriving inside GetLeaderboard can clear it; set
        // afterwards, it would overwrite that answer and the loop would wait for good.
        waitingForResponse = true;
        const Vessa::LevelSettings& entry = levelSettingsData.levelData.at(currentLevel);
        backend->GetLeaderboard(entry.levelID, entry.levelVersion, noPosition,
                                {*this, &InventoryMakerV4::OnGetLeaderboardResponse});
    }
    co_await NextFrame();

    status = fmt::format("Done! \nLast Unlocked: Level {}\nTotal Stars: {}", userInventory.GetLastUnlockedLevelID(),
                         userInventory.GetTotalNumberOfStars());
    std::vector<int> missing;
    // Fills the holes below the last level: with 1, 2 and 5 held and 5 the last, levels 3 and 4
    // are unlocked and the status ends with "Missing levels: 2 (3,4)".
    for (int id = 1; id < userInventory.GetLastUnlockedLevelID(); ++id) {
        if (std::ranges::any_of(userInventory.levelData, [id](const auto& level) { return level.levelID == id; })) {
            continue;
        }
        const auto settings = levelSettingsData.levelData.find(id);
        userInventory.UnlockLevel(id,
                                  settings != levelSettingsData.levelData.end() ? settings->second.levelVersion : 0);
        userInventory.ResetLevelVersion(id);
        missing.push_back(id);
    }
    status += fmt::format("\nMissing levels: {}", missing.size());
    if (!missing.empty()) status += fmt::format(" ({})", fmt::join(missing, ","));

    // Counted after the gaps are filled, because a level added there earns its ball too. Holding
    // levels 1, 6 and 14 but not 22 or 30 gives 3 balls, with 2 as the last used index; with one
    // ball or none the new record keeps its own values.
    const auto spheres = std::ranges::count_if(sphereLevels, [&](int id) {
        return std::ranges::any_of(userInventory.levelData, [id](const auto& level) { return level.levelID == id; });
    });
    // Nothing below suspends the coroutine, so the text is written before another run can begin.
    generating = false;
    if (spheres > 1) {
        userInventory.spheresCount = static_cast<int>(spheres);
        userInventory.lastUsedSphereIndex = static_cast<int>(spheres) - 1;
    }
    generatedInventory = userInventory.ToSecuredJson();
}

// currentLevel still names the level that was asked for, as the coroutine leaves it alone while it
// waits. A null response or a time of zero or less unlocks nothing, but the run still moves on, so
// a failed request is not repeated.
void InventoryMakerV4::OnGetLeaderboardResponse(const Vessa::ResponseContentGetLeaderboardData* response) {
    const Vessa::LevelSettings& entry = levelSettingsData.levelData.at(currentLevel);
    if (response && response->UserTime > 0) {
        userInventory.UnlockLevel(entry.levelID, entry.levelVersion);
        userInventory.SetBestTime(entry.levelID, entry.levelVersion, response->UserTime,
                                  entry.GetStarsCountForTime(response->UserTime));
    }
    waitingForResponse = false;
    ++currentLevel;
}

void InventoryMakerV4::OnGui() {
    const Vector2 screen = Screen::Size();
    Gui::SetFontSize(screen.y * 0.02f);
    Gui::Window({0, 0, screen.x, screen.y}, "Inventory maker", [&] {
        // Writes the edited text straight back into the member. On a screen 1920 wide the input is
        // 1260 wide.
        const auto field = [](std::string_view label, std::string& value) {
            Gui::Row(3, [&] {
                Gui::Label(label);
                value = Gui::TextField(value, {2 * Screen::Size().x / 3 - 20, 0});
            });
        };
        // Replaces three of the fields; the app version, segment and Game Center ID stay as they
        // were.
        if (backend && Gui::Button("From this install's credentials")) {
            const auto credentials = backend->DebugGetCredentials().DebugGetCredentials();
            GUID = credentials.guid;
            InstallID = credentials.installID;
            PlayerName = credentials.playerName;
        }
        field("GUID", GUID);
        field("Install ID", InstallID);
        field("Player name", PlayerName);
        field("App version", AppVersion);
        Gui::Label(_IsUserConflict ? "Login: in conflict" : "Login: no conflict");
        if (!generating && Gui::Button("Generate")) StartGeneration();
        Gui::Label(status);
        // StartGeneration does not clear this text, so the previous result stays on view during a
        // new run.
        if (!generatedInventory.empty()) {
            if (Gui::Button("Copy the inventory")) Application::SetClipboard(generatedInventory);
            Gui::Label(generatedInventory);
        }
    });
}
