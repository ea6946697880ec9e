/*
 * Drives three debug views through scenes built from JSON. The replay keeps its state in static
 * members, so its test follows who owns them as objects come and go. The object view and the
 * mediator viewer take snapshots, so their tests run frames and check when the shown text changes
 * and when it stays.
 */
#include "devtools/MediatorViewer.h"
#include "devtools/debug/InGameRaceReplay.h"
#include "engine/scene/SceneObject.h"
#include "flow/hub/MediatorManager.h"
#include "flow/hub/SharedData.h"
#include "foundation/scene/ObjectViewAsJson.h"
#include "support/EngineTest.h"

namespace {

using DebugViewsTest = EngineTest;

struct MediatorProbe : Vessa::BaseMediator {
    using BaseMediator::BaseMediator;
    static Engine::Ref<MediatorProbe> Create(Vessa::SharedData& shared) { return Open<MediatorProbe>(shared); }
    void Init() {}
};

TEST_F(DebugViewsTest, OnlyOneRaceReplayStandsAndItsEndLetsANewOneIn) {
    Engine::SceneObject& first = Build(R"({"InGameRaceReplay": {}})");
    InGameRaceReplay::race = Vessa::BackendRace{.UserName = "Ada"};
    InGameRaceReplay::StartWatchRace = [](const Vessa::BackendRace&) {};
    Engine::SceneObject& second = Build(R"({"InGameRaceReplay": {}})");
    // The Ref turns false once the object is gone, whereas the plain reference would dangle after
    // the next frame.
    const Engine::Ref<Engine::SceneObject> secondRef = second;
    RunFrames(1);
    EXPECT_FALSE(secondRef);
    // The one that stood aside takes nothing of the first's with it.
    EXPECT_EQ(InGameRaceReplay::instance, first.GetComponent<InGameRaceReplay>().Get());
    EXPECT_TRUE(InGameRaceReplay::race && InGameRaceReplay::StartWatchRace);

    // Destroying the holder clears all four statics at once, with no frame run; a leftover would
    // carry into the next replay.
    Engine::DestroyImmediate(first);
    EXPECT_FALSE(InGameRaceReplay::isActive || InGameRaceReplay::instance || InGameRaceReplay::race ||
                 InGameRaceReplay::StartWatchRace);
    Engine::SceneObject& third = Build(R"({"InGameRaceReplay": {}})");
    EXPECT_EQ(InGameRaceReplay::instance, third.GetComponent<InGameRaceReplay>().Get());
    Engine::DestroyImmediate(third);
}

TEST_F(DebugViewsTest, AnObjectViewRefreshesEveryFewFramesAndSaysWhenItHasNoObject) {
    Engine::SceneObject& root = Build(R"({"children": [
        {"name": "Viewed", "ObjectViewAsJson": {"refreshRate": 1000}},
        {"name": "View", "ObjectViewAsJson": {"objectToView": "Viewed", "refreshRate": 3}}]})");
    auto& view = *root.GetTransform().Find("View")->Object().GetComponent<ObjectViewAsJson>();
    int refreshes = 0;
    for (int frame = 0; frame < 9; ++frame) {
        // Emptied before each frame, the text is filled afterwards only if that very frame
        // refreshed. Nine frames at a rate of 3 give three refreshes.
        view.objectStr.clear();
        RunFrames(1);
        if (!view.objectStr.empty()) ++refreshes;
    }
    EXPECT_EQ(refreshes, 3);
    // The text was emptied before the ninth frame too, so this also shows that the last frame
    // refreshed.
    EXPECT_EQ(view.objectStr, "Viewed (ObjectViewAsJson)");
    // The rate of 1000 belongs to the viewed object; the view's own is 3, so the JSON can't be of
    // the view itself.
    EXPECT_NE(view.objectJson.find(R"("refreshRate": 1000)"), std::string::npos) << view.objectJson;

    view.objectToView = nullptr;
    view.Refresh();
    EXPECT_EQ(view.objectStr, "No object assigned.");
}

TEST_F(DebugViewsTest, AMediatorViewerOfAScenePicksUpTheGamesManagerAndListsItsMediatorsOnRefresh) {
    auto& viewer = *Build(R"({"name": "Mediators", "MediatorViewer": {}})").GetComponent<MediatorViewer>();
    Vessa::SharedData shared;
    shared.mediatorManager = Vessa::MediatorManager::Create();
    const auto open = MediatorProbe::Create(shared);
    RunFrames(1);
    // The mediator is already open, but the list stays as it was until a refresh is asked for.
    EXPECT_TRUE(viewer.mediators.empty());

    viewer.refresh = true;
    RunFrames(1);
    // The flag is a one-shot request: the viewer clears it after serving it, so it is set again
    // below.
    EXPECT_FALSE(viewer.refresh);
    EXPECT_EQ(viewer.mediators, std::vector<std::string>{"[Vessa.MediatorProbe]"});

    open->DestroyMediator();
    viewer.refresh = true;
    RunFrames(1);
    EXPECT_TRUE(viewer.mediators.empty());
}

}  // namespace
