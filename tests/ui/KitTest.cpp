#include "engine/canvas/Canvas.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/paint/Atlas.h"
#include "engine/canvas/paint/CanvasBatch.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

using namespace Engine;

using KitTest = EngineTest;

TEST_F(KitTest, TheWholeKitIsAFewCallsAndIsRebuiltOnlyOnChange) {
    const auto canvas = Scene::Load("Kit").GetComponentInChildren<Canvas>();
    RunFrames();
    EXPECT_LE(canvas->CurrentBatch().Runs().size(), 4U);
    const int revision = canvas->CurrentBatch().Revision();
    RunFrames(5);
    EXPECT_EQ(canvas->CurrentBatch().Revision(), revision);

    canvas->Object().GetComponentInChildren<Text>()->text = "Changed";
    EXPECT_EQ(canvas->CurrentBatch().Revision(), revision + 1);

    for (int i = 0, generation = Atlas::Generation(); generation == Atlas::Generation(); ++i) {
        Atlas::Picture(fmt::format("filler {}", i), 500, [] { return Bitmap(500, 500); });
    }
    EXPECT_EQ(canvas->CurrentBatch().Revision(), revision + 2);
}

TEST_F(KitTest, EveryPieceOfTheKitLoads) {
    for (const std::string& path : Assets::List("UI/Kit")) EXPECT_NO_THROW(Instantiate(path)) << path;
}
