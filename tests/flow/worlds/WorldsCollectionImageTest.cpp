#include "engine/canvas/RawImage.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "flow/worlds/WorldsCollectionImage.h"
#include "progress/worlds/WorldsCollectionSettings.h"
#include "support/EngineTest.h"

namespace Vessa {
namespace {

using namespace Engine;
using WorldsCollectionImageTest = EngineTest;

TEST_F(WorldsCollectionImageTest, EveryWorldOfTheCollectionHasAPanoramaThatGoesRound) {
    for (const WorldName world : WorldsCollectionSettings::worldProgression) {
        SCOPED_TRACE(EnumName(world));
        const Ref<WorldsCollectionImage> image = ResourceHandler::LoadWorldImage(world);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->Object().Name(), "WorldImage_" + EnumName(world));
        EXPECT_EQ(image->worldName, world);
        ASSERT_TRUE(image->rawImage && image->rawImage->texture);
        EXPECT_EQ(image->rawImage->texture->Width(), 2048);
        EXPECT_EQ(image->rawImage->texture->Height(), 256);
        EXPECT_EQ(image->rawImage->texture->wrap, Texture::Wrap::Repeat);
    }
}

TEST_F(WorldsCollectionImageTest, ItScrollsByAShareOfWhatShowsAndTheHeadShowsTheWholeHeight) {
    const Ref<WorldsCollectionImage> image = ResourceHandler::LoadWorldImage(WorldName::City);
    Rect& uv = image->rawImage->uvRect;
    RunSeconds(1.0f);
    EXPECT_FLOAT_EQ(uv.x, 0.0f);  // still until it is told

    image->SetActiveRotation(true);
    RunSeconds(2.0f);
    EXPECT_NEAR(uv.x, 2.0f * 0.05f, 1e-3f);

    image->Rect().SetSize({600, 300});
    image->AutoFit();
    EXPECT_FLOAT_EQ(uv.width, 1.0f);  // only for the head of the screen
    image->autoFitForHeader = true;
    image->AutoFit();
    EXPECT_FLOAT_EQ(uv.width, 0.25f);  // a 2:1 slice of an 8:1 panorama
    EXPECT_FLOAT_EQ(uv.height, 1.0f);
    EXPECT_NEAR(uv.x, 0.1f, 1e-3f);
    RunSeconds(1.0f);
    EXPECT_NEAR(uv.x, 0.1f + 0.25f * 0.05f, 1e-3f);

    image->Object().SetActive(false);
    EXPECT_FALSE(image->isRotating);
    EXPECT_FALSE(image->rawImage->texture);
}

TEST_F(WorldsCollectionImageTest, AWorldWithoutAPictureGetsNoneAndSaysSo) {
    EXPECT_FALSE(ResourceHandler::LoadWorldImage(WorldName::Beach));
    EXPECT_TRUE(TookWarning("Beach"));
}

}  // namespace
}  // namespace Vessa
