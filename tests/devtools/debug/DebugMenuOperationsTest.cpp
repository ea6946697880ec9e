/*
 * Tests the debug menu from three sides: the static console text, a button handler called
 * directly, and the flag that hides the interface, which takes effect when a frame runs. Results
 * are read from the console string, from the log and from the active state of scene objects.
 */
#include "devtools/debug/DebugControls.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/UI.h"
#include "foundation/states/StateMachine.h"
#include "gameplay/ball/labels/PlayerNameSphereDisplay.h"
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
    // Both lines carry 1.50 because no time runs between the two calls. Cutting off the
    // placeholder's length leaves just what was added after it.
    EXPECT_EQ(DebugControls::ConsoleText().substr(placeholder.size()), "\n[1.50] first\n[1.50] second");
}

// The loop test starts once a menu, whatever the ads can show.
TEST_F(DebugMenuOperationsTest, TheAdLoopTestStartsOnceAMenu) {
    int started = 0;
    // Starts are counted by their log line. The sink holds a reference to the local counter, so it
    // has to be replaced before the test returns.
    Engine::Log::SetSink([&](Engine::Log::Level, std::string_view line) {
        if (line.starts_with("AD_CONTROLLER:DebugControls:ad loop test started")) ++started;
    });
    auto& menu = *Build(R"({"DebugControls": {}})").GetComponent<DebugControls>();
    menu.StartAdLoopTest();
    menu.StartAdLoopTest();
    EXPECT_EQ(started, 1);
    Engine::Log::SetSink({});
}

// "SHOW/HIDE UI" takes the interface and the balls' names away and brings back what it took, and only that.
TEST_F(DebugMenuOperationsTest, HidingTheInterfaceBringsBackOnlyTheNamesThatItHid) {
    SharedData shared;
    shared.ui = *Build(R"({"UI": {}})").GetComponent<UI>();
    TelvaneX::StateMachine states;
    DebugControls& menu = DebugControls::Create(shared, states, nullptr);
    Engine::SceneObject& shown = Build(R"({"PlayerNameSphereDisplay": {}})");
    Engine::SceneObject& putAway = Build(R"({"PlayerNameSphereDisplay": {}})");
    // This name is already inactive before the interface is hidden. If showing the interface
    // simply activated all names, it would come back too, and the last check would fail.
    putAway.SetActive(false);
    RunFrames(1);

    menu.hide_All_UI = true;
    // Setting the flag changes nothing by itself here; the menu is given a frame to act on it,
    // both for hiding and for showing.
    RunFrames(1);
    EXPECT_FALSE(shared.ui->Object().IsActiveSelf());
    EXPECT_FALSE(shown.IsActiveSelf());

    menu.hide_All_UI = false;
    RunFrames(1);
    EXPECT_TRUE(shared.ui->Object().IsActiveSelf());
    EXPECT_TRUE(shown.IsActiveSelf());
    EXPECT_FALSE(putAway.IsActiveSelf());
    // The menu was created from shared and states, which are locals of this test, so its
    // destruction is requested while both still exist.
    Engine::Destroy(menu.Object());
}

}  // namespace
