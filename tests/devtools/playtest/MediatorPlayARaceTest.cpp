/*
 * Feeds race responses straight to the mediator's handler and compares the log lines it writes,
 * then checks that neither a level nor a race was loaded.
 */
#include "devtools/playtest/DebugController.h"
#include "devtools/playtest/MediatorPlayARace.h"
#include "devtools/playtest/StateDebugGame.h"
#include "engine/core/Log.h"
#include "engine/core/Record.h"
#include "engine/scene/SceneObject.h"
#include "flow/hub/MediatorManager.h"
#include "flow/hub/SharedData.h"
#include "support/EngineTest.h"

namespace {

using Vessa::MediatorPlayARace;
using Vessa::ResponseContentGetRaceData;

// Declaration order matters here: state is built from machine, shared and host, so those three
// must come first. The manager is set in the constructor body, before any test creates its
// mediator.
struct MediatorPlayARaceTest : EngineTest {
    MediatorPlayARaceTest() { shared.mediatorManager = Vessa::MediatorManager::Create(); }

    Vessa::SharedData shared;
    Vessa::DebugController& host =
        Engine::SceneObject::Create("DebugController").AddComponent<Vessa::DebugController>();
    TelvaneX::StateMachine machine;
    Vessa::StateDebugGame state{machine, shared, host};
};

// Each response received is logged whole, in its text form; one with no race, or none at all, loads nothing.
TEST_F(MediatorPlayARaceTest, EachResponseIsLoggedInItsTextFormAndOneWithoutARaceLoadsNothing) {
    MediatorPlayARace& mediator = *MediatorPlayARace::Create(shared, nullptr, host, state);
    ResponseContentGetRaceData noRace;
    // A field that is set does not make this a race to load, but it does show in the logged text.
    noRace.Race.Track = 2;
    std::vector<std::string> lines;
    Engine::Log::SetSink([&](Engine::Log::Level, std::string_view line) { lines.emplace_back(line); });
    mediator.PlaytestUI_OnGetRaceResponse(&noRace);
    mediator.PlaytestUI_OnGetRaceResponse(nullptr);
    // The sink refers to the local lines, so it is replaced before they go out of scope.
    Engine::Log::SetSink({});
    // Comparing the whole list also rules out extra lines; a null response leaves nothing after
    // the prefix.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "PlaytestUI_OnGetRaceResponse: received race " + Engine::WriteRecord(noRace),
                         "PlaytestUI_OnGetRaceResponse: received race ",
                     }));
    EXPECT_FALSE(mediator.LoadedRace());
    EXPECT_FALSE(shared.currentLevel);
}

}  // namespace
