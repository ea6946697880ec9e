/*
 * Exercises a state machine whose states are found by their type. Recorder states write each
 * Enter, Exit and Update into one shared list, and the tests compare that list with the exact
 * order expected. States can carry callbacks, which lets a test request a change while the machine
 * is in the middle of another.
 */
#include "foundation/states/StateMachine.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace StateMachineTests {

class Menu;
class Run;
// Stays incomplete on purpose: asking for a state must need no more than the name of its type.
class NeverDefined;

/// Written while the states are still incomplete types.
void GoToRun(TelvaneX::StateMachine& machine) {
    machine.ChangeState<Run>();
}

// Logs "+", "-" or "~" with its name for Enter, Exit and Update. It keeps only a reference to the
// list, so the list must outlive the states.
struct Recorder : TelvaneX::IState {
    Recorder(std::vector<std::string>& calls, std::string name) : calls(calls), name(std::move(name)) {}
    void Enter() override { Record("+", onEnter); }
    void Exit() override { Record("-", {}); }
    void Update() override { Record("~", onUpdate); }
    void Record(const char* sign, const std::function<void()>& then) {
        // Logged before the callback runs, so calls caused by a nested change follow the call that
        // caused them.
        calls.push_back(sign + name);
        if (then) then();
    }

    std::vector<std::string>& calls;
    std::string name;
    std::function<void()> onEnter;
    std::function<void()> onUpdate;
};

class Menu : public Recorder {
    using Recorder::Recorder;
};
class Run : public Recorder {
    using Recorder::Recorder;
};
class Race : public Run {
    using Run::Run;
};

struct StateMachineTest : testing::Test {
    StateMachineTest() { machine.AddState(menu); }

    // Declared before menu, whose initializer already binds to it, and therefore destroyed after
    // it.
    std::vector<std::string> calls;
    std::shared_ptr<Menu> menu = std::make_shared<Menu>(calls, "menu");
    TelvaneX::StateMachine machine;
};

TEST_F(StateMachineTest, AChangeAskedForInsideEnterRunsAtOnce) {
    // Qualified because plain Run inside a fixture would find the member function
    // testing::Test::Run.
    machine.AddState(std::make_unique<StateMachineTests::Run>(calls, "run"));
    menu->onEnter = [&] { GoToRun(machine); };
    // No state was chosen, so the first Update enters the added menu, whose callback moves on to
    // run at once. The three requests before the second Update leave no call in the list, and run
    // stays current.
    machine.Update();
    machine.GoToPreviousState();
    machine.GoToNextState();
    machine.ChangeState<Menu>();
    machine.Update();

    EXPECT_THAT(calls, ElementsAre("+menu", "-menu", "+run", "~run"));
    EXPECT_TRUE(machine.CurrentStateIs<StateMachineTests::Run>());
    EXPECT_TRUE(machine.PreviousStateIs<Menu>());
}

TEST_F(StateMachineTest, ARefusedChangeLeavesTheStateAlone) {
    machine.AddState(std::make_unique<Race>(calls, "race"));
    machine.ChangeState<Menu>();

    EXPECT_THAT([&] { machine.ChangeState<Menu>(); },
                ThrowsMessage<std::logic_error>(HasSubstr("already in the StateMachineTests::Menustate!")));
    EXPECT_THAT([&] { machine.ChangeState<NeverDefined>(true); },
                ThrowsMessage<std::logic_error>("State not found on the State Machine!"));
    // Only race is registered, and it derives from Run. Lookup goes by exact type, so asking for
    // Run fails.
    EXPECT_THROW(GoToRun(machine), std::logic_error) << "a derived state does not stand for its base";
    EXPECT_THAT(calls, ElementsAre("+menu"));

    // The true flag allows re-entry: the state exits and enters again, and becomes its own
    // previous state.
    machine.ChangeState<Menu>(true);
    EXPECT_THAT(calls, ElementsAre("+menu", "-menu", "+menu"));
    EXPECT_EQ(machine.PreviousState(), menu.get());
}

TEST_F(StateMachineTest, AReplacedStateStillExitsAndCannotRemoveItsSuccessor) {
    machine.ChangeState<Menu>();
    machine.ChangeStateToInstance(std::make_shared<Menu>(calls, "second"));
    // Both objects have type Menu, but removal goes by identity, so the newer one stays
    // registered.
    machine.RemoveState(*menu);
    // The type now resolves to the second object. Going back enters the first one, which is still
    // held as the previous state, and going on enters the second again.
    machine.SetNextState<Menu>();
    machine.GoToPreviousState();
    machine.GoToNextState();

    EXPECT_THAT(calls, ElementsAre("+menu", "-menu", "+second", "-second", "+menu", "-menu", "+second"));
}

}  // namespace StateMachineTests
