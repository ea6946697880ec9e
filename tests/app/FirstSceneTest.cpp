// What the first scene does before the game's controller takes over.

#include "engine/device/Application.h"
#include "engine/scene/Scene.h"
#include "foundation/device/DeepLinkingHandler.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class FirstSceneTest : public EngineTest {};

// No frame is run between the load and the checks, so loading the scene has to do both things by
// itself.
TEST_F(FirstSceneTest, SetsTheFrameRateAndOpensTheLinkThatLaunchedTheGame) {
    // Differs from the 60 expected below, so the check shows that the scene has set it. The link,
    // too, is in place before the load.
    Application::Current().targetFrameRate = 30;
    Application::Current().launchLink = "vessa://open?season";
    Scene::Load("Main");

    EXPECT_EQ(Application::Current().targetFrameRate, 60);
    const auto links = DeepLinkingHandler::Instance();
    // Fatal, because the checks below reach through the reference.
    ASSERT_TRUE(links);
    EXPECT_TRUE(links->isDeepLinkActivated);
    EXPECT_EQ(links->deeplinkParam, DeepLinkingHandler::Param::season);
}

}  // namespace
