#include "devtools/debug/DebugControls.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace {

using namespace Vessa;

using DebugMenuOperationsTest = EngineTest;

TEST_F(DebugMenuOperationsTest, TheConsoleGathersStampedLinesUnderItsPlaceholder) {
    const std::string placeholder = DebugControls::ConsoleText();
    EXPECT_EQ(placeholder,
              "Console Text Console Text Console Text Console Text\n"
              "Console Text Console Text Console Text Console Text");
    RunSeconds(1.5f);
    DebugControls::LogConsole("first");
    DebugControls::LogConsole("second");
    EXPECT_EQ(DebugControls::ConsoleText().substr(placeholder.size()), "\n[1.50] first\n[1.50] second");
}

// The loop test starts once a menu, whatever the ads can show.
TEST_F(DebugMenuOperationsTest, TheAdLoopTestStartsOnceAMenu) {
    int started = 0;
    Engine::Log::SetSink([&](Engine::Log::Level, std::string_view line) {
        if (line.starts_with("AD_CONTROLLER:DebugControls:ad loop test started")) ++started;
    });
    auto& menu = *Build(R"({"DebugControls": {}})").GetComponent<DebugControls>();
    menu.StartAdLoopTest();
    menu.StartAdLoopTest();
    EXPECT_EQ(started, 1);
    Engine::Log::SetSink({});
}

}  // namespace
