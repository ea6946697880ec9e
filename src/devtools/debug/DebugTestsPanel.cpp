/*
 * Draws the menu's tests as one window over the lower part of the screen and acts on presses in
 * the same pass. Draw reads the two start-up preferences anew on each call, so a toggle writes
 * straight to its preference and the next pass shows the result. The switches and the race record
 * each leave one line in testsStatus, which Open clears; the account buttons only call
 * PlatformAccount, whose state stands in the labels above them. Open and Close also take away and
 * give back the dimming that DebugControls owns.
 */
#include "devtools/debug/DebugTestsPanel.h"

#include "devtools/debug/DebugControls.h"
#include "engine/core/Time.h"
#include "engine/device/Screen.h"
#include "engine/gui/Gui.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/SharedGameplayData.h"
#include "flow/races/MediatorUploadGameRecord.h"
#include "gameplay/environment/LevelShaderWarmup.h"
#include "gameplay/opponents/GameRecorder.h"
#include "gameplay/sound/SoundController.h"
#include "services/account/LevelReporter.h"
#include "services/account/PlatformAccount.h"
#include "services/ads/AdControllerDebugger.h"

namespace Vessa {
namespace {

using namespace Engine;

constexpr float panelTop = 0.42f;               // of the screen's height
constexpr float leaderboardTextSeconds = 0.5f;  // unscaled

std::string Switch(bool on, std::string_view caption) {
    return fmt::format("{} {}", on ? "[x]" : "[ ]", caption);
}

}  // namespace

void DebugTestsPanel::Open() {
    IsOpen = true;
    controls.showHLMenu = false;
    Telvane::AdControllerDebugger::Visible = false;
    testsStatus.clear();
    controls.SetOverlayAlpha(0.0f);
}

// Restores the overlay that Open made transparent. Hide, in the header, only drops the flag, so
// whoever calls it has to deal with the overlay itself.
void DebugTestsPanel::Close() {
    IsOpen = false;
    controls.SetOverlayAlpha(DebugControls::openedByButtonAlpha);
}

// The text is kept between calls because Draw asks for it on each pass. A text built at 10.0 s is
// returned unchanged until 10.5 s; the deadline starts at 0, so the first call builds one.
// Unscaled time keeps it refreshing while the game's time is slowed or stopped.
const std::string& DebugTestsPanel::LeaderboardDebugText() {
    if (Time::UnscaledNow() < nextLeaderboardText) return leaderboardText;
    nextLeaderboardText = Time::UnscaledNow() + leaderboardTextSeconds;
    const LevelReporter& reporter = PlatformAccount::Reporter();
    leaderboardText =
        fmt::format("Level now={} reported={} pending={} jumpFlag={}\nlast submit: {} @ {}\nplatform games score: {}",
                    PlatformAccount::CompletedLevelNumber(), reporter.LastReportedLevel(), reporter.PendingLevel(),
                    LevelReporter::JumpFlagged(), reporter.lastSubmitResult, reporter.lastSubmitTime,
                    PlatformAccount::GetStatus().storedScoreInfo);
    return leaderboardText;
}

// Needs a recorder, but not a current run: without run data the time and the deaths go in as 0.
void DebugTestsPanel::PrepareRaceRecord() {
    SharedData* const shared = controls.Shared();
    if (!shared || !shared->gameRecorder) {
        testsStatus = "Race record: no recorder";
        return;
    }
    const SharedGameplayData* const run = shared->currGameplayData.get();
    const int runTime = run ? run->runTime : 0;
    const int deaths = run ? run->respawns : 0;
    // Written before the upload is created, so that it stands if the record is refused on the
    // spot; a record still alive afterwards replaces it below.
    testsStatus = "Race record: refused";
    const Ref<MediatorUploadGameRecord> upload = MediatorUploadGameRecord::Create(
        *shared, shared->gameRecorder->GetGameRecord(), runTime, deaths, BackendRaceStatus::Finished,
        {controls, [this](std::int64_t raceID) {
             if (raceID >= 0) testsStatus = fmt::format("Race record: race {}", raceID);
         }});
    // A refused record has closed already. One accepted is prepared and sent nowhere, so no answer would ever close it.
    if (upload && upload->IsAlive()) {
        testsStatus = fmt::format("Race record: prepared from a run of {} ms, not sent", runTime);
        upload->DestroyMediator();
    }
}

void DebugTestsPanel::Draw() {
    const Vector2 screen = Screen::Size();
    const float side = std::min(screen.x, screen.y);
    const float margin = std::clamp(side * 0.03f, 10.0f, 40.0f);
    const float font = std::clamp(std::nearbyint(side * 0.032f), 16.0f, 42.0f);
    const float c = std::clamp(font * 2.1f, 36.0f, 90.0f);
    Gui::SetFontSize(font);
    // The height leaves one margin free at the bottom: on a screen of 1000 by 2000 the margin is
    // 30, the top 840 and the height 1160 - 30 = 1130, so the window ends at 1970.
    const Rect area{margin, panelTop * screen.y, screen.x - 2 * margin, screen.y * (1 - panelTop) - margin};
    Gui::Window(
        area, "Tests",
        [&] {
            Gui::Row(2, [&] {
                Gui::Label("Tests", {.fontSize = font + 2});
                if (Gui::Button("Close", {2 * c, c})) Close();
            });
            const bool warmClips = SoundController::GetWarmClipsPref();
            // Toggle returns the state after this pass, so a difference from the stored value
            // means a press. The local still holds the value from before it, which is why both the
            // new preference and the status use its negation.
            if (Gui::Toggle(warmClips, Switch(warmClips, "warm sound clips (next launch)"), {0, c}) != warmClips) {
                SoundController::SetWarmClipsPref(!warmClips);
                testsStatus = fmt::format("Sound clip warming: {}, applies on next launch", !warmClips ? "on" : "off");
            }
            const bool warmShaders = LevelShaderWarmup::GetEnabledPref();
            if (Gui::Toggle(warmShaders, Switch(warmShaders, "shader warm-up (next launch)"), {0, c}) != warmShaders) {
                LevelShaderWarmup::SetEnabledPref(!warmShaders);
                testsStatus = fmt::format("Shader warm-up: {}, applies on next launch", !warmShaders ? "on" : "off");
            }
            Gui::Label(PlatformAccount::DebugLine());
            Gui::Label(LeaderboardDebugText());
            if (Gui::Button("Send level now", {0, c})) PlatformAccount::DebugSubmitNow();
            if (Gui::Button("Read my platform games score", {0, c})) PlatformAccount::DebugReadMyScore();
            if (Gui::Button("Open leaderboard", {0, c})) PlatformAccount::ShowLeaderboard();
            if (Gui::Button("Connect platform (sign in)", {0, c})) PlatformAccount::Connect();
            if (Gui::Button("Prepare the run as a race record", {0, c})) PrepareRaceRecord();
            Gui::Label(testsStatus);
        },
        {.background = Color::black.WithAlpha(0.72f)});
}

}  // namespace Vessa
