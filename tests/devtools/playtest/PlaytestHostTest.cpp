/*
 * Starts each debug host in an empty scene, runs it until its first game state is reached and
 * reads that state back through the field listing.
 */
#include "devtools/playtest/DebugController.h"
#include "engine/core/Fields.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace {

struct PlaytestHostTest : EngineTest {
    /// The current state as the inspector reads it from the host's listed fields.
    template <class Host>
    static std::string ShownState(Host& host) {
        // Reading through the listing rather than the member makes the test fail when the field is
        // no longer listed, even if its value is right.
        const Engine::Json fields = Engine::Fields::Of(host).Write();
        return fields.Has("currentState") ? fields["currentState"].AsString() : "(not listed)";
    }
};

// The inspector shows which state each host runs.
TEST_F(PlaytestHostTest, TheInspectorShowsTheStateThatEachHostRuns) {
    auto& plain = Engine::SceneObject::Create("DebugController").AddComponent<Vessa::DebugController>();
    ASSERT_TRUE(RunUntil([&] { return plain.currentState == "StateDebugGame"; }, 5));
    EXPECT_EQ(ShownState(plain), "StateDebugGame");
}

// The missing level is only a warning: the host must still reach its racing state.
TEST_F(PlaytestHostTest, ARacesSceneWithNoLevelRacesTheStartAloneAndShowsItsState) {
    auto& races = Engine::SceneObject::Create("DebugRacesController").AddComponent<Vessa::DebugRacesController>();
    ASSERT_TRUE(RunUntil([&] { return races.currentState == "StateDebugRacesGame"; }, 5));
    EXPECT_TRUE(TookWarning("no authored level"));
    EXPECT_EQ(ShownState(races), "StateDebugRacesGame");
}

}  // namespace
