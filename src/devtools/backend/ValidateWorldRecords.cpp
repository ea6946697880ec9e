/*
 * Checks that the fastest race the backend holds for each level and version lasts as long as its
 * recording. StartCheck starts the routine DoCheck, which sends one request at a time and goes on
 * when OnBackendResponse has cleared `operationInProgress`. The response compares the two times,
 * puts a line at the top of `status` for the screen and, when they differ too much, adds one to
 * `outputText` and saves that. `checking` keeps a second run from starting meanwhile.
 */
#include "devtools/backend/ValidateWorldRecords.h"

#include <cmath>

#include "devtools/records/DataFolder.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Screen.h"
#include "engine/gui/Gui.h"
#include "engine/scene/Scene.h"
#include "foundation/storage/FileHandler.h"
#include "services/backend/Backend.h"

namespace Vessa {
namespace {

// The times are stated to the thousandth, so they are compared in whole milliseconds.
constexpr int notOkFrom = 300;           // ms of disagreement
constexpr int badOver = 1000;            // ms: "!!!"
constexpr int awfulOver = 3000;          // ms: "OMG"
constexpr float statusFontSize = 22.0f;  // pixels, whatever the screen

int DifferenceMs(float gameTime, float recordingTime) {
    // Rounds and does not cut off: 62.5 less 62.2 comes out in floats a little under 300 ms, which
    // a plain cast would turn into 299 and so into OK.
    return static_cast<int>(std::nearbyint((gameTime - recordingTime) * 1000.0f));
}

}  // namespace

REGISTER_COMPONENT(ValidateWorldRecords);

void ValidateWorldRecords::Describe(Engine::Fields& fields) {
    fields("localPath", localPath);
}

void ValidateWorldRecords::Start() {
    status.clear();
    backend = Engine::Scene::FindComponent<Backend>();
}

// Each position covers `positionRezolution` steps. At 50 steps per second, 600 positions of 5
// steps each would last 0.02 * 600 * 5 = 60 s.
float ValidateWorldRecords::GetRecordingTime(const GameRecord& record) {
    const float step = 1.0f / static_cast<float>(Engine::Time::stepsPerSecond);
    return step * static_cast<float>(record.positions.size()) * static_cast<float>(record.positionRezolution);
}

std::string ValidateWorldRecords::StatusLine(const BackendRace& race, float gameTime, float recordingTime) {
    const int difference = DifferenceMs(gameTime, recordingTime);
    const bool ok = std::abs(difference) < notOkFrom;
    const float shown = static_cast<float>(difference) / 1000.0f;
    return fmt::format("Level ID: {}  Version: {}\tGameTime: {:.3f}\t\tRecordingTime: {:.3f}\tdiff: {}{:.3f}\t[{}]\n",
                       race.Track, race.TrackVersion, gameTime, recordingTime, shown >= 0 ? "+" : "", shown,
                       ok ? "OK" : "NOT OK");
}

// Gives an empty text for a race that is OK, which OnBackendResponse takes as nothing to save. A
// difference of exactly 300 ms is listed; 1250 gets "!!!", and 3500 gets both "!!!" and "OMG".
std::string ValidateWorldRecords::FileLine(const BackendRace& race, float gameTime, float recordingTime) {
    const int difference = DifferenceMs(gameTime, recordingTime);
    if (std::abs(difference) < notOkFrom) return {};
    std::string line = fmt::format("{}\t{}\t{:.3f}\t{:.3f}\t{:.3f}\t[{}]", race.Track, race.TrackVersion, gameTime,
                                   recordingTime, static_cast<float>(difference) / 1000.0f, "NOT OK");
    if (std::abs(difference) > badOver) line += "\t!!!";
    if (std::abs(difference) > awfulOver) line += "\tOMG";
    return line + " \n";
}

std::optional<std::string> ValidateWorldRecords::OutputPath() const {
    const auto folder = DataFolder::Resolve(localPath);
    if (!folder) return std::nullopt;
    return *folder + "/" + std::string(outputFileName);
}

void ValidateWorldRecords::StartCheck() {
    if (checking) return;
    if (!backend) return Engine::Log::Error("The world-record check needs the scene's backend client");
    if (!OutputPath()) return;
    checking = true;
    StartRoutine(DoCheck());
}

Engine::Routine ValidateWorldRecords::DoCheck() {
    co_await Engine::NextFrame();
    int level = 1;
    int version = 1;
    while (level <= lastLevel) {
        if (!operationInProgress) {
            // Set before the request, so that a callback arriving during the call itself would
            // still be the last to write it.
            operationInProgress = true;
            backend->GetFastestRace(level, version, {*this, &ValidateWorldRecords::OnBackendResponse});
            // The pair moves on as soon as it is sent: with 3 versions the order would be 1/1,
            // 1/2, 1/3, 2/1.
            if (++version > lastVersion) {
                ++level;
                version = 1;
            }
        }
        co_await Engine::NextFrame();
    }
    status.insert(0, fmt::format("\n\nSEE OUTPUT FILE: {}\n\n\n", OutputPath().value_or("")));
    checking = false;
    checked = true;
}

void ValidateWorldRecords::OnBackendResponse(const ResponseContentGetFastestRaceData* data) {
    // Cleared before any return; a level without a race would otherwise hold DoCheck in its loop
    // for good.
    operationInProgress = false;
    if (!data || !data->Race.Id) return;
    loadedBackendRace = data->Race;
    loadedGameRecord = std::make_shared<GameRecord>(data->Race.RaceData);
    if (!loadedGameRecord->isValid) return;
    const float recordingTime = GetRecordingTime(*loadedGameRecord);
    const float gameTime = loadedGameRecord->gameTimeInSeconds;
    status.insert(0, StatusLine(data->Race, gameTime, recordingTime));
    const std::string line = FileLine(data->Race, gameTime, recordingTime);
    if (line.empty()) return;
    // The whole text is saved again after each new line, so the lines found earlier do not depend
    // on the run reaching its end.
    outputText += line;
    SaveOutput();
}

void ValidateWorldRecords::SaveOutput() const {
    const auto folder = DataFolder::Resolve(localPath);
    if (!folder) return;
    if (!FileHandler::SaveFile(*folder, outputFileName, outputText))
        Engine::Log::Error("The world records' check could not write {}/{}", *folder, outputFileName);
}

void ValidateWorldRecords::OnGui() {
    namespace Gui = Engine::Gui;
    const Vector2 screen = Engine::Screen::Size();
    const float row = screen.y * 0.06f;
    Gui::Box({0, 0, screen.x, screen.y}, {}, {.background = Color::Hex(0x10142E)});
    if (status.empty() && !checking) {
        // The numbers in this text are written out, while the check itself goes by `lastLevel` and
        // `notOkFrom`; change them together.
        Gui::Label({screen.x * 0.08f, screen.y * 0.02f + row * 1.4f, screen.x * 0.84f, row * 2.5f},
                   "Asks the backend for the fastest race of every version of levels 1 to 39 and checks that its time "
                   "agrees with its recording: within 0.3 s is OK.",
                   {.fontSize = screen.y * 0.02f, .color = Color::Hex(0xC3CEE8), .align = Vector2(0.5f, 0.0f)});
    }
    if (!checking && Gui::Button({screen.x * 0.15f, screen.y * 0.02f, screen.x * 0.7f, row},
                                 checked ? "CHECK AGAIN" : "CHECK WORLD RECORDS")) {
        // Both are emptied before StartCheck, so that a repeated check does not add to the earlier
        // report.
        status.clear();
        outputText.clear();
        StartCheck();
    }
    if (checking)
        Gui::Label({screen.x * 0.01f, screen.y * 0.02f, screen.x * 0.98f, row}, "CHECKING...",
                   {.align = Vector2(0.5f, 0.5f)});
    Gui::Label({screen.x * 0.01f, screen.y * 0.02f + row * 1.2f, screen.x * 0.98f, screen.y - row * 1.4f}, status,
               {.fontSize = statusFontSize, .align = Vector2(0.0f, 0.0f)});
}

}  // namespace Vessa
