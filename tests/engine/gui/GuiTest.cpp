/*
 * Plays a finger on a small immediate-mode screen and checks what it presses, scrolls and covers.
 * Swipe feeds input and runs the frames in which Tool draws its controls and notes the presses.
 * The tests ask FindButton for a control's place just before touching it, because scrolling moves
 * the rows.
 */
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

class Tool final : public Component {
public:
    std::vector<int> pressed;
    int choice = 0;

private:
    void OnGui() override {
        // Top is noted as -1 to keep it apart from the rows, which are 0 to 29.
        if (Gui::Button({10, 10, 100, 40}, "Top")) pressed.push_back(-1);
        Gui::Window({0, 100, 400, 300}, "List", [this] {
            for (int i = 0; i < 30; ++i) {
                if (Gui::Button(std::to_string(i))) pressed.push_back(i);
            }
            choice = Gui::DropDown(choice, {"Low", "High"});
        });
    }
};

class GuiTest : public EngineTest {
protected:
    // The tool member is made before this body runs, so these frames already draw it and
    // FindButton has something to find.
    GuiTest() { RunFrames(2); }

    // With no way given this is a tap. A way of {0, 180} puts the finger at offsets 0, 18, 90 and
    // 180 with a frame before each move, so the drag grows gradually instead of jumping.
    void Swipe(Vector2 from, Vector2 way = {}) {
        Input::Feed::FingerDown(0, from);
        for (const float share : {0.0f, 0.1f, 0.5f, 1.0f}) {
            RunFrames();
            Input::Feed::FingerMove(0, from + way * share);
        }
        Input::Feed::FingerUp(0);
        RunFrames(3);
    }

    Tool& tool = SceneObject::Create("Tool").AddComponent<Tool>();
};

TEST_F(GuiTest, ATapPressesAButtonAndADragScrollsPastIt) {
    Swipe(Gui::FindButton("Top").value());
    EXPECT_FALSE(Gui::FindButton("8"));
    Swipe(Gui::FindButton("4").value(), {0, 180});
    Swipe(Gui::FindButton("8").value());
    EXPECT_EQ(tool.pressed, (std::vector{-1, 8}));
}

TEST_F(GuiTest, AListBelowTheWindowsEdgeIsNeitherSeenNorTapped) {
    EXPECT_FALSE(Gui::FindButton("Low"));
    EXPECT_FALSE(Gui::Shows("Low"));
    for (int row = 0; row < 30 && !Gui::FindButton("Low"); ++row) {
        if (const auto shown = Gui::FindButton(std::to_string(row))) Swipe(*shown, {0, 150});
    }
    Swipe(Gui::FindButton("Low").value());
    Swipe(Gui::FindButton("High").value());
    EXPECT_EQ(tool.choice, 1);
}

// A script's tap counts as taken when it held a control: a button, a list, one of its entries.
TEST_F(GuiTest, ATapThatHoldsAControlIsCountedAndOneBesideThemIsNot) {
    int holds = Gui::Holds();
    Swipe(Gui::FindButton("Top").value());
    EXPECT_EQ(Gui::Holds(), ++holds);
    Swipe(Gui::FindButton("Top").value() + Vector2(200, 0));
    EXPECT_EQ(Gui::Holds(), holds);
    for (int row = 0; row < 30 && !Gui::FindButton("Low"); ++row) {
        if (const auto shown = Gui::FindButton(std::to_string(row))) Swipe(*shown, {0, 150});
    }
    // Read afresh, since the scrolling swipes above began on buttons and may have changed the
    // count.
    holds = Gui::Holds();
    Swipe(Gui::FindButton("Low").value());
    Swipe(Gui::FindButton("High").value());
    EXPECT_EQ(Gui::Holds(), holds + 2);
}

TEST_F(GuiTest, CoversOnlyWhatItShows) {
    const Vector2 button = Gui::FindButton("Top").value();
    EXPECT_TRUE(Gui::Covers(button));
    EXPECT_FALSE(Gui::Covers(button + Vector2(200, 0)));
    tool.SetEnabled(false);
    RunFrames();
    EXPECT_FALSE(Gui::Covers(button));
}

}  // namespace
}  // namespace Engine
