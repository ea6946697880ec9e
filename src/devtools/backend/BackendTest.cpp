/*
 * Runs the backend's operations by hand and shows what was sent and what came back. Start finds
 * the backend and its progress manager; Update then copies the credentials, the last URL and the
 * last request into fields on each frame, and OnGui draws from those copies. A button calls an
 * operation, which clears the old answer, sends the values set in the panel and, where it passes a
 * callback, has the answer appended by Show. Typed credentials wait in separate custom fields
 * until SetCustomCredentials stores them.
 */
#include "devtools/backend/BackendTest.h"

#include <algorithm>
#include <set>

#include "engine/core/Enum.h"
#include "engine/core/Format.h"
#include "engine/device/Application.h"
#include "engine/device/Screen.h"
#include "engine/gui/Gui.h"
#include "foundation/game/VessaSphereModels.h"
#include "progress/economy/EconomyConfig.h"
#include "services/backend/Backend.h"
#include "services/backend/BackendProgressManager.h"
#include "services/backend/BackendUtils.h"

namespace Vessa {
namespace {

using namespace Engine;

constexpr Color logColor = Color::Hex(0x8FB8FF);
constexpr Color conflictColor = Color::Hex(0xFF6060);
constexpr int timeStep = 1000;     // ms, for the buttons beside the run time
constexpr float ballStep = 0.1f;   // for the ball's speed, handling and energy
constexpr float panelTop = 0.42f;  // of the screen's height: the log above, the controls below

/// A number in a field: one that does not parse keeps the value it had, and tints the field until one does. `unread`
/// holds the labels of the fields that are tinted.
template <class Number>
void NumberField(std::set<std::string, std::less<>>& unread, std::string_view label, Number& value, Number step = 1) {
    constexpr Color unreadTint{1.0f, 0.6f, 0.6f, 1.0f};
    // Looked up before the row is drawn, so a text that fails now tints the field from the next
    // frame on. The iterator stays valid until the erase below, because nothing else removes
    // labels meanwhile. The label is the key, so two fields must not share one.
    const auto tinted = unread.find(label);
    Gui::Row(4, [&] {
        Gui::Label(label);
        // This button acts before the text field, which is therefore given the changed number in
        // the same frame; the + button acts after it, and its change is shown in the next frame.
        // With a step of 1000, 10000 becomes 9000 or 11000.
        if (Gui::Button(fmt::format("{} -", label))) value -= step;
        const std::string typed = Gui::TextField(
            fmt::format("{}", value), {},
            tinted != unread.end() ? Gui::Style{.color = Color::black, .background = unreadTint} : Gui::Style{});
        if (const auto parsed = ParseNumber<Number>(typed)) {
            value = *parsed;
            if (tinted != unread.end()) unread.erase(tinted);
        } else {
            unread.emplace(label);
        }
        if (Gui::Button(fmt::format("{} +", label))) value += step;
    });
}

/// A closed list of an enumeration's names, for a field that holds its number.
template <class E>
void EnumList(std::string_view label, int& value) {
    static const std::vector<E> values = EnumValues<E>();
    static const std::vector<std::string> names = [] {
        std::vector<std::string> spelt;
        for (const E entry : values) spelt.push_back(EnumName(entry));
        return spelt;
    }();
    // The number is looked up and not used as an index, because enumerators need not count from 0.
    // If they were 0, 5 and 9, a value of 5 would select index 1 and be stored as 5 again. A
    // number that belongs to no enumerator selects the first entry, and drawing the list then
    // writes a listed value over it.
    const auto found = std::ranges::find(values, static_cast<E>(value));
    const int index = found != values.end() ? static_cast<int>(found - values.begin()) : 0;
    Gui::Row(2, [&] {
        Gui::Label(label);
        value = static_cast<int>(values[static_cast<std::size_t>(Gui::DropDown(index, names))]);
    });
}

/// The ball's tier, listed from the first; the list's index is one less.
void TierList(int& tier) {
    static const std::vector<std::string> tiers = [] {
        std::vector<std::string> named;
        for (int i = 1; i <= EconomyConfig::sphereTiersCount_obsolete; ++i) named.push_back(fmt::format("Tier {}", i));
        return named;
    }();
    Gui::Row(2, [&] {
        Gui::Label("Ball tier");
        // Tier 1 is index 0 on the way in, and index 0 is tier 1 on the way out. The clamp brings
        // a tier outside the list back in: 0 gives -1, is held at 0 and selects tier 1.
        tier = Gui::DropDown(std::clamp(tier - 1, 0, EconomyConfig::sphereTiersCount_obsolete - 1), tiers) + 1;
    });
}

void TextRow(std::string_view label, std::string& value) {
    Gui::Row(2, [&] {
        Gui::Label(label);
        value = Gui::TextField(value);
    });
}

}  // namespace

REGISTER_COMPONENT(BackendTest);

void BackendTest::Describe(Fields& fields) {
    fields("showGUI", showGUI)("showGUILog", showGUILog)("inventory", inventory)("RaceID", RaceID);
    fields("Track", Track)("TrackVersion", TrackVersion)("RaceType", RaceType)("SphereTier", SphereTier);
    fields("SphereModel", SphereModel)("SphereSpeed", SphereSpeed)("SphereHandling", SphereHandling);
    fields("SphereEnergyCore", SphereEnergyCore)("Time", Time)("Respawns", Respawns)("RaceStatus", RaceStatus);
    fields("RaceData", RaceData)("PositionAsPercent", PositionAsPercent)("conflictType", conflictType);
    fields("conflictKeepDevice", conflictKeepDevice);
}

void BackendTest::Start() {
    isPresent = true;
    backend = Scene::FindComponent<Backend>();
    if (!backend) return;
    backend->SetAppVersion(Application::Current().version);
    progressManager = backend->Object().GetComponent<BackendProgressManager>();
    if (progressManager) progressManager->Init(backend);
    // FillCustomCredentials copies the mirrored fields, so they must be read first; without this
    // call it would copy their initial values.
    Update();
    FillCustomCredentials();
}

void BackendTest::FillCustomCredentials() {
    customGUID = GUID;
    customInstallID = InstallID;
    customPlayerName = PlayerName;
    customSegment = Segment;
    customAppVersion = AppVersion;
}

void BackendTest::Update() {
    if (!backend) return;
    const BackendCredentials::Snapshot credentials = backend->DebugGetCredentials().DebugGetCredentials();
    GUID = credentials.guid;
    InstallID = credentials.installID;
    PlayerName = credentials.playerName;
    Segment = credentials.segment;
    AppVersion = credentials.appVersion;
    GameCenterID = credentials.gameCenterID;
    RemoteInstallID = credentials.remoteInstallID;
    IsUserConflict = backend->HaveUserConflict();
    operationUrl = backend->LastUrl();
    operationRequest = backend->LastRequest();
}

void BackendTest::OnDestroy() {
    isPresent = false;
}

// Each operation starts with an empty answer. Show appends, so an answer that arrives late joins
// the text of the operation started meanwhile.
void BackendTest::BeginOperation() {
    operationResponse.clear();
}

// Sends the inventory text without a callback, so this class adds no answer for it. Like the other
// operations that send, it uses `backend` unchecked; OnGui draws the buttons only when there is
// one, and another caller must make sure of it too.
void BackendTest::SaveInventory() {
    BeginOperation();
    backend->SaveInventory(inventory);
}

void BackendTest::SaveRace() {
    BeginOperation();
    backend->SaveRace(GetInputRace(), {*this, &BackendTest::OnSaveRaceResponse});
}

void BackendTest::SaveProgress() {
    BeginOperation();
    backend->SaveProgress({.race = GetInputRace(), .userInventory = inventory},
                          {*this, &BackendTest::OnSaveProgressResponse});
}

void BackendTest::QueueProgress() {
    BeginOperation();
    // The queue says at once whether it took the progress, so the result is written here and not
    // in a callback. Without a progress manager the && stops before AddProgress, and the text says
    // "not queued".
    const bool queued =
        progressManager && progressManager->AddProgress({.race = GetInputRace(), .userInventory = inventory});
    operationResponse = queued ? "\n\nQueued" : "\n\nnot queued";
}

void BackendTest::GetLeaderboard() {
    BeginOperation();
    backend->GetLeaderboard(Track, TrackVersion, PositionAsPercent, {*this, &BackendTest::OnGetLeaderboardResponse});
}

void BackendTest::GetFastestRace() {
    BeginOperation();
    backend->GetFastestRace(Track, TrackVersion, {*this, &BackendTest::OnGetFastestRaceResponse});
}

void BackendTest::GetRace() {
    BeginOperation();
    backend->GetRace(RaceID, {*this, &BackendTest::OnGetRaceResponse});
}

void BackendTest::GetTime() {
    BeginOperation();
    backend->GetTime({*this, &BackendTest::OnGetTimeResponse});
}

void BackendTest::CheckConflict() {
    BeginOperation();
    backend->CheckConflict({*this, &BackendTest::OnCheckConflictResponse});
}

void BackendTest::SolveConflict() {
    BeginOperation();
    backend->SolveConflict(static_cast<LoginConflictType>(conflictType), conflictKeepDevice);
}

// Builds the race anew from the panel's fields on each call, so SaveRace, SaveProgress and
// QueueProgress all send what the panel shows at that moment. The enumerations are held as plain
// ints for the lists and are cast here.
BackendRace BackendTest::GetInputRace() const {
    return {.Track = Track,
            .TrackVersion = TrackVersion,
            .RaceType = static_cast<MissionTypes_old>(RaceType),
            .SphereTier = static_cast<unsigned>(SphereTier),
            .SphereModel = SphereModel,
            .SphereSpeed = SphereSpeed,
            .SphereHandling = SphereHandling,
            .SphereEnergyCore = SphereEnergyCore,
            .Time = Time,
            .Respawns = Respawns,
            .RaceStatus = static_cast<BackendRaceStatus>(RaceStatus),
            .RaceData = RaceData};
}

void BackendTest::SetCustomCredentials() {
    if (customInstallID.empty()) customInstallID = BackendUtils::GenerateUniqueID();
    BackendCredentials& credentials = backend->DebugGetCredentials();
    credentials.SetGUID(customGUID);
    credentials.DebugSetInstallID(customInstallID);
    credentials.SetPlayerName(customPlayerName);
    credentials.SetSegment(customSegment);
    credentials.SetAppVersion(customAppVersion);
    // The setters come first and the save last, so that one save covers all five values.
    credentials.Save();
}

// Appends a titled block: the record as indented JSON, or the fallback text when the callback was
// given null. The record name is only a heading; nothing checks it against Data.
template <class Data>
void BackendTest::Show(std::string_view recordName, const Data* data, std::string_view fallback) {
    operationResponse += fmt::format("\n\nProcess {} : \n{}", recordName, data ? WriteValue(*data).Dump(2) : fallback);
}

void BackendTest::OnSaveRaceResponse(const ResponseContentSaveRaceData* data) {
    Show("ResponseContentSaveRaceData", data, "null (No race found on server)");
    if (data) RaceID = data->RaceId;  // so that the race just saved can be read back at once
}

void BackendTest::OnGetRaceResponse(const ResponseContentGetRaceData* data) {
    Show("ResponseContentGetRaceData", data, "null (No race found on server)");
}

void BackendTest::OnGetFastestRaceResponse(const ResponseContentGetFastestRaceData* data) {
    Show("ResponseContentGetFastestRaceData", data, "null (No race found on server)");
}

void BackendTest::OnGetLeaderboardResponse(const ResponseContentGetLeaderboardData* data) {
    Show("ResponseContentGetLeaderboardData", data, "null (No leaderboard found on server)");
}

void BackendTest::OnGetTimeResponse(const ResponseContentGetTimeData* data) {
    Show("ResponseContentGetTimeData", data, "null (no data)");
}

void BackendTest::OnCheckConflictResponse(const ResponseContentCheckConflictData* data) {
    Show("ResponseContentCheckConflictData", data, "null (no data)");
}

void BackendTest::OnSaveProgressResponse(const ResponseContentSaveProgressData* data) {
    Show("string", data, "null (no data)");
}

void BackendTest::OnGui() {
    if (!backend) return;
    const Vector2 screen = Screen::Size();
    // The bench was laid out for a window 400 pixels wide; larger ones scale it up, so that it stays legible.
    const float unit = std::max(1.0f, std::min(screen.x / 400.0f, screen.y / 700.0f));
    Gui::SetFontSize(11.0f * unit);
    const float buttonHeight = 25 * unit;
    if (showGUI) {
        const std::array<std::pair<const char*, void (BackendTest::*)()>, 3> quick{
            {{"Save Inventory", &BackendTest::SaveInventory},
             {"Save Race", &BackendTest::SaveRace},
             {"Get Leaderboard", &BackendTest::GetLeaderboard}}};
        for (std::size_t i = 0; i < quick.size(); ++i) {
            if (Gui::Button({110 * unit * static_cast<float>(i), 0, 110 * unit, buttonHeight}, quick[i].first)) {
                (this->*quick[i].second)();
            }
        }
        if (Gui::Button({screen.x - 150 * unit, screen.y - buttonHeight, 150 * unit, buttonHeight},
                        "set custom credentials")) {
            SetCustomCredentials();
        }
    }
    const float logBottom = screen.y * panelTop;
    if (showGUILog) {
        const Gui::Style blue{.color = logColor};
        const float top = 2 * buttonHeight;
        // The left column ends at 0.475 of the width and the right one starts at 0.525, which
        // leaves a gap of 5%. At most 0.46 wide, they keep 0.015 free at each edge. On a screen of
        // 1080 by 1920, 350 units would be 945 pixels, so the 0.46 share, about 497, is used.
        const float column = std::min(350 * unit, screen.x * 0.46f);
        Gui::Label({0, buttonHeight, screen.x, buttonHeight}, "URL: " + operationUrl, blue);
        // Each column scrolls within its place, so that a long answer never runs under the controls.
        const Gui::Style unframed{.background = Color::clear};
        Gui::Window(
            {screen.x * 0.475f - column, top, column, logBottom - top}, "", [&] { Gui::Label(operationRequest, blue); },
            unframed);
        Gui::Window(
            {screen.x * 0.525f, top, column, logBottom - top}, "", [&] { Gui::Label(operationResponse, blue); },
            unframed);
    }
    DrawPanel(unit);
}

void BackendTest::DrawPanel(float unit) {
    const Vector2 screen = Screen::Size();
    const float top = screen.y * panelTop;
    // Leaves 27 units at the foot: 25 for the custom-credentials button and 2 as a gap.
    const float bottom = screen.y - 27 * unit;
    Gui::Window({0, top, screen.x, bottom - top}, backend->IsBusy() ? "Backend: working" : "Backend: ready", [&] {
        Gui::Label(fmt::format("Player Name: {}   Segment: {}   AppVersion: {}", PlayerName, Segment, AppVersion));
        // One line either way, so that nothing moves under the finger when the conflict comes or goes.
        Gui::Label(fmt::format("GUID: {}{}", GUID.empty() ? "none yet" : GUID, IsUserConflict ? " (CONFLICT)" : ""),
                   IsUserConflict ? Gui::Style{.color = conflictColor} : Gui::Style{});
        Gui::Label("Install: " + InstallID + "\nRemote: " + RemoteInstallID);
        Gui::Label(IsUserConflict ? "Login: in conflict" : "Login: no conflict",
                   IsUserConflict ? Gui::Style{.color = conflictColor} : Gui::Style{});
        // The trailing spaces in the last two labels set them apart from the quick buttons with
        // the same words, which can be on screen at the same time.
        const std::array<std::pair<const char*, void (BackendTest::*)()>, 9> operations{
            {{"Get Time", &BackendTest::GetTime},
             {"Get Race", &BackendTest::GetRace},
             {"Get Fastest Race", &BackendTest::GetFastestRace},
             {"Save Progress", &BackendTest::SaveProgress},
             {"Queue Progress", &BackendTest::QueueProgress},
             {"Check Conflict", &BackendTest::CheckConflict},
             {"Solve Conflict", &BackendTest::SolveConflict},
             {"Save Inventory ", &BackendTest::SaveInventory},
             {"Get Leaderboard ", &BackendTest::GetLeaderboard}}};
        // Draws rows of three with no check of the end inside a row, so the number of operations
        // must stay a multiple of 3.
        for (std::size_t first = 0; first < operations.size(); first += 3) {
            Gui::Row(3, [&] {
                for (std::size_t i = first; i < first + 3; ++i) {
                    if (Gui::Button(operations[i].first)) (this->*operations[i].second)();
                }
            });
        }
        Gui::Row(2, [&] {
            if (progressManager) {
                const bool sends =
                    Gui::Toggle(sendsQueue, fmt::format("Send queue ({})", progressManager->GetProgressQueueLength()));
                // Only a change is passed on, not the state of every frame. The switch starts off
                // in `sendsQueue` and is not read back from the manager.
                if (sends != sendsQueue) progressManager->SetQueueProcessingEnabled(sendsQueue = sends);
            }
            conflictKeepDevice = Gui::Toggle(conflictKeepDevice, conflictKeepDevice ? "Keep device" : "Keep server");
        });
        Gui::Row(3, [&] {
            // These three change only the custom fields; the credentials stay as they are until
            // "set custom credentials" is pressed.
            if (Gui::Button("From current")) FillCustomCredentials();
            if (Gui::Button("Clear GUID")) customGUID.clear();
            if (Gui::Button("New Install ID")) customInstallID = BackendUtils::GenerateUniqueID();
        });
        EnumList<LoginConflictType>("Conflict", conflictType);
        NumberField(unreadNumbers, "Race ID", RaceID);
        // The label "Level" edits `Track`; HoldsUnreadNumber has to be asked with the label, not
        // with the field's name.
        NumberField(unreadNumbers, "Level", Track);
        NumberField(unreadNumbers, "Version", TrackVersion);
        NumberField(unreadNumbers, "Percent", PositionAsPercent);
        Gui::Space(4 * unit);
        Gui::Label("Race");
        EnumList<MissionTypes_old>("Race type", RaceType);
        EnumList<BackendRaceStatus>("Race status", RaceStatus);
        TierList(SphereTier);
        EnumList<VessaSphereModels>("Ball model", SphereModel);
        NumberField(unreadNumbers, "Time ms", Time, timeStep);
        NumberField(unreadNumbers, "Respawns", Respawns);
        NumberField(unreadNumbers, "Speed", SphereSpeed, ballStep);
        NumberField(unreadNumbers, "Handling", SphereHandling, ballStep);
        NumberField(unreadNumbers, "Energy", SphereEnergyCore, ballStep);
        TextRow("Inventory", inventory);
        TextRow("Race data", RaceData);
        Gui::Space(4 * unit);
        Gui::Label("Custom credentials");
        // The segment and the app version have no row here; the panel leaves them as
        // FillCustomCredentials last copied them, and they are stored along with these three.
        TextRow("Name", customPlayerName);
        TextRow("GUID", customGUID);
        TextRow("Install ID", customInstallID);
    });
}

}  // namespace Vessa
