/*
 * Gives each test a running engine with its own data folder, a fixed seed and a fixed start time,
 * and moves it on frame by frame. Warnings and errors from the log are collected until the test
 * takes them.
 */
#include "support/EngineTest.h"

#include <fstream>

using namespace Engine;

namespace {

// Removes every match, so asking twice succeeds again only after a new message.
bool Take(std::vector<std::string>& lines, std::string_view text) {
    return std::erase_if(lines, [text](const std::string& line) { return line.find(text) != std::string::npos; }) > 0;
}

}  // namespace

EngineTest::EngineTest() {
    // Set before the start, so its messages are caught too.
    Log::SetSink([this](Log::Level level, std::string_view message) {
        if (level != Log::Level::Info) (level == Log::Level::Error ? errors : warnings).emplace_back(message);
    });
    StartEngine(DateTime::From({2027, 1, 15, 12}));
}

EngineTest::~EngineTest() {
    EndLifetime();
    // Goes before the sink, so that errors logged while shutting down still count.
    runtime.reset();
    Log::SetSink({});
    for (const std::string& error : errors) ADD_FAILURE() << "Unexpected error: " << error;
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) runtime->Step();
}

void EngineTest::RunSeconds(float seconds) {
    RunFrames(Math::RoundToInt(seconds * Time::stepsPerSecond));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    // A condition that already holds costs no frame.
    for (int frames = Math::RoundToInt(seconds * Time::stepsPerSecond); frames > 0 && !condition(); --frames)
        RunFrames();
    return condition();
}

void EngineTest::Restart(const std::function<void()>& whileClosed) {
    runtime.reset();
    if (whileClosed) whileClosed();
    // The clock carries on instead of returning to the fixed start.
    StartEngine(Clock::UtcNow());
}

SceneObject& EngineTest::Build(std::string_view json) {
    return Template::FromJson(Json::Parse(json, "test.json"))->Instantiate();
}

bool EngineTest::TookError(std::string_view text) {
    return Take(errors, text);
}

bool EngineTest::TookWarning(std::string_view text) {
    return Take(warnings, text);
}

std::string EngineTest::ReadDataFile(const std::string& name) const {
    // A missing file reads as empty text.
    std::ifstream file(DataPath() + "/" + name);
    return {std::istreambuf_iterator<char>(file), {}};
}

void EngineTest::WriteDataFile(const std::string& name, std::string_view text) const {
    std::ofstream(DataPath() + "/" + name) << text;
}

void EngineTest::StartEngine(DateTime now) {
    runtime.emplace(
        RuntimeOptions{.name = "Vessa", .version = "2.0.0", .dataPath = folder.Path(), .seed = 1, .now = now});
}
