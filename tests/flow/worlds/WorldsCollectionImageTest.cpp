/*
 * Checks the panoramas of the worlds, both as scrolling images loaded one by one and as sprites
 * looked up by number once the interface exists. The first two tests walk the whole world
 * progression, so a world added there without its picture fails them. The others follow one image
 * through scrolling, fitting and switching off, and ask for a world that has no picture.
 */
#include "engine/canvas/RawImage.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "flow/worlds/WorldsCollectionImage.h"
#include "progress/worlds/WorldsCollectionSettings.h"
#include "support/EngineTest.h"
#include "ui/displays/EnvironmentSprites.h"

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

TEST_F(WorldsCollectionImageTest, TheInterfaceHoldsAPictureOfEachWorldByItsPlaceInTheCollection) {
    // Nothing has created the interface yet, so the lookup gives no sprite and logs an error.
    EXPECT_FALSE(EnvironmentSprites::GetSprite(1));
    EXPECT_TRUE(TookError("[EnvironmentSprites] instance not found"));

    Instantiate("Prefabs/UI");
    // Numbers start at 1 and follow the progression, so a change of its order changes which sprite
    // each number must give.
    for (int environment = 1; const WorldName world : WorldsCollectionSettings::worldProgression) {
        SCOPED_TRACE(EnumName(world));
        const Asset<Sprite> picture = EnvironmentSprites::GetSprite(environment++);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture, Assets::Load<Sprite>("Textures/Worlds/" + EnumName(world)));
        EXPECT_EQ(picture->Size(), Vector2(2048, 256));
    }
    // The numbers just outside the range from 1 to worldsCount.
    for (const int outside : {0, WorldsCollectionSettings::worldsCount + 1}) {
        EXPECT_FALSE(EnvironmentSprites::GetSprite(outside));
        EXPECT_TRUE(TookError(fmt::format("[EnvironmentSprites] sprite not found for environment: {}", outside)));
    }
}

TEST_F(WorldsCollectionImageTest, ItScrollsByAShareOfWhatShowsAndTheHeadShowsTheWholeHeight) {
    const Ref<WorldsCollectionImage> image = ResourceHandler::LoadWorldImage(WorldName::City);
    // A reference, so the checks below read the live rectangle after each step.
    Rect& uv = image->rawImage->uvRect;
    RunSeconds(1.0f);
    EXPECT_FLOAT_EQ(uv.x, 0.0f);  // still until it is told

    image->SetActiveRotation(true);
    RunSeconds(2.0f);
    // The speed is 0.05 of the visible width a second, and the whole width of 1 shows here.
    EXPECT_NEAR(uv.x, 2.0f * 0.05f, 1e-3f);

    image->Rect().SetSize({600, 300});
    image->AutoFit();
    EXPECT_FLOAT_EQ(uv.width, 1.0f);  // only for the head of the screen
    image->autoFitForHeader = true;
    image->AutoFit();
    // 600 / 300 = 2 against 2048 / 256 = 8 gives 2 / 8 = 0.25.
    EXPECT_FLOAT_EQ(uv.width, 0.25f);  // a 2:1 slice of an 8:1 panorama
    EXPECT_FLOAT_EQ(uv.height, 1.0f);
    EXPECT_NEAR(uv.x, 0.1f, 1e-3f);
    RunSeconds(1.0f);
    // A quarter of the width shows, so one second adds only 0.25 * 0.05 = 0.0125.
    EXPECT_NEAR(uv.x, 0.1f + 0.25f * 0.05f, 1e-3f);

    // Switching the object off both stops the scrolling and lets go of the texture.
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
