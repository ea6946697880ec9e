/*
 * Guards the cost and the soundness of the interface kit. One test draws a screen full of kit
 * pieces and watches the canvas's batch: its number of runs, and its revision, which goes up when
 * the batch is rebuilt. The other loads the templates of the kit folder one after another.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/paint/Atlas.h"
#include "engine/canvas/paint/CanvasBatch.h"
#include "support/EngineTest.h"

using namespace Engine;

using KitTest = EngineTest;

TEST_F(KitTest, TheWholeKitIsAFewCallsAndIsRebuiltOnlyOnChange) {
    // A screen of the usual pieces: words, pictograms, SVGs, plates, a mask and controls.
    const auto canvas = Build(R"({"Canvas": {}, "children": [
        {"use": "UI/Kit/Page", "with": {"title": "THE KIT"}},
        {"use": "UI/Kit/CurrencyPill", "with": {"text": "12\u2009400"}, "RectTransform": {"anchor": "TopLeft"}},
        {"use": "UI/Kit/SideButton", "with": {"text": "WORLDS", "icon": "emoji:🌍", "badge": true}},
        {"use": "UI/Kit/Dialog", "with": {"title": "LEVEL COMPLETE"}, "children": [
          {"use": "UI/Kit/Row", "children": [{"use": "UI/Kit/RewardTile", "with": {"text": "+180", "claimed": true}},
                                            {"use": "UI/Kit/RewardTile", "with": {"icon": "UI/Icons/Ticket"}}]},
          {"use": "UI/Kit/InputField", "with": {"placeholder": "Your name"}},
          {"use": "UI/Kit/ScrollList", "RectTransform": {"size": [776, 300]}, "set": {"Content": {"children": [
            {"use": "UI/Kit/ListRow", "with": {"text": "Music", "icon": "emoji:🎵"}, "children": [{"use": "UI/Kit/Toggle"}]},
            {"use": "UI/Kit/ListRow", "with": {"text": "Volume"}, "children": [{"use": "UI/Kit/Slider"}]}]}}},
          {"use": "UI/Kit/ProgressBar", "with": {"value": 0.45, "text": "9/20"}},
          {"use": "UI/Kit/ButtonYellow", "with": {"text": "CLAIM"}}]},
        {"use": "UI/Kit/Tab", "with": {"text": "DAILY", "selected": true}}]})")
                            .GetComponent<Canvas>();
    // The new screen has to settle first, or its own first build would be counted as a change
    // later.
    RunFrames();
    EXPECT_LE(canvas->CurrentBatch().Runs().size(), 4U);
    const int revision = canvas->CurrentBatch().Revision();
    RunFrames(5);
    EXPECT_EQ(canvas->CurrentBatch().Revision(), revision);

    canvas->Object().GetComponentInChildren<Text>()->text = "Changed";
    // No frame is run here: asking for the batch after a change is enough to have it rebuilt, and
    // once only.
    EXPECT_EQ(canvas->CurrentBatch().Revision(), revision + 1);

    // Fills the atlas until it starts a new generation. The name differs on each turn so that a
    // new picture is added and not an earlier one found again. The canvas then has to rebuild once
    // more, though nothing on it has changed.
    for (int i = 0, generation = Atlas::Generation(); generation == Atlas::Generation(); ++i) {
        Atlas::Picture(fmt::format("filler {}", i), 500, [] { return Bitmap(500, 500); });
    }
    EXPECT_EQ(canvas->CurrentBatch().Revision(), revision + 2);
}

TEST_F(KitTest, EveryPieceOfTheKitLoads) {
    // The folder is listed at run time, so a template added to it is covered without a change
    // here, and the path in the message names the one that failed.
    for (const std::string& path : Assets::List("UI/Kit")) EXPECT_NO_THROW(Instantiate(path)) << path;
}
