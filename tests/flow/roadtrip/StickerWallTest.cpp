#include "engine/canvas/Image.h"
#include "flow/roadtrip/RoadTripScreens.h"
#include "foundation/math/ColorUtils.h"
#include "support/EngineTest.h"

namespace Vessa {
namespace {

using namespace Engine;

using StickerWallTest = EngineTest;

// A sticker is known by its picture: the images that show "stickers_2", whatever they are called, light up together;
// a picture of another name is no sticker, and a trip without a picture is passed over.
TEST_F(StickerWallTest, TheWallLightsTheStickersItKnowsByTheirPictures) {
    SceneObject& root = Build(R"({
      "UIRoadTripStickerWall": {"walls": ["Left", "Right"]},
      "children": [
        {"name": "Left", "RectTransform": {"size": [300, 80]}, "children": [
          {"name": "First", "Image": {"sprite": "UI/RoadTrip/stickers_2"}},
          {"name": "stickers_3", "Image": {"sprite": "UI/Icons/Coin"}}]},
        {"name": "Right", "RectTransform": {"size": [300, 80]}, "children": [
          {"name": "Again", "Image": {"sprite": "UI/RoadTrip/stickers_2"}},
          {"name": "Other", "Image": {"sprite": "UI/RoadTrip/stickers_1"}}]}]
    })");
    auto& wall = *root.GetComponent<UIRoadTripStickerWall>();
    const auto image = [&](std::string_view name) {
        for (const auto& found : root.GetComponentsInChildren<Image>(true))
            if (found->Object().Name() == name) return found;
        return Ref<Image>();
    };
    const Color on = TelvaneX::ColorUtils::FromHex("FFFFFFAA");
    const Color off = TelvaneX::ColorUtils::FromHex("22222244");
    const Color untouched = image("stickers_3")->color;

    wall.SetActiveStickers({2, 9});
    EXPECT_EQ(image("First")->color, on);
    EXPECT_EQ(image("Again")->color, on);
    EXPECT_EQ(image("Other")->color, off);
    EXPECT_EQ(image("stickers_3")->color, untouched);

    wall.SetActiveStickers({});
    EXPECT_EQ(image("First")->color, off);
    EXPECT_EQ(image("Again")->color, off);
}

}  // namespace
}  // namespace Vessa
