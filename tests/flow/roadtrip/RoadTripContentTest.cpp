/*
 * Checks the road-trip assets against each other, trip by trip. The prefabs and the ball's sticker
 * atlas are loaded once, then the loop asks for each trip's pickups, window sprites, wall sticker
 * and glasses texture under names built from the trip number. The ball's sticker is compared with
 * the window's picture by mean colour, through MeanColor. A second test asks for a trip past the
 * last one and expects empty results with an error for each.
 */
#include <fmt/format.h>

#include <algorithm>

#include "engine/canvas/Image.h"
#include "engine/canvas/Sprite.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Texture.h"
#include "flow/roadtrip/RoadTripScreens.h"
#include "gameplay/ball/stickers/VisualSphereViewRoadTripStickers.h"
#include "gameplay/pickups/season/RoadTripCollectables.h"
#include "progress/economy/EconomySettings.h"
#include "support/EngineTest.h"
#include "ui/roadtrip/RoadTripWidgets.h"

namespace Vessa {
namespace {

using namespace Engine;

using RoadTripContentTest = EngineTest;

/// The mean colour of a square of pixels, weighed by their alpha.
Color MeanColor(const Bitmap& bitmap, int x0, int y0, int side) {
    // The weight is the sum of the alphas and is divided by at the end, so the square needs at
    // least one pixel that is not fully transparent. An opaque red pixel beside a transparent one
    // still averages to full red: 255 / 1 / 255 = 1.
    double r = 0, g = 0, b = 0, weight = 0;
    for (int y = y0; y < y0 + side; ++y) {
        for (int x = x0; x < x0 + side; ++x) {
            const Color32& pixel = bitmap.At(x, y);
            const double a = pixel.a / 255.0;
            r += pixel.r * a, g += pixel.g * a, b += pixel.b * a, weight += a;
        }
    }
    return {static_cast<float>(r / weight / 255), static_cast<float>(g / weight / 255),
            static_cast<float>(b / weight / 255), 1.0f};
}

// Every trip that can run has its items in the levels, its sticker on every window's bar and prize, on the wall and on
// the road-trip ball, where it is the same picture, and its look through the glasses.
TEST_F(RoadTripContentTest, EveryTripThatRunsHasItsItemsStickerAndLook) {
    SceneObject& barRoot = Build(R"({"use": "Prefabs/_UI/RoadTrip/ProgressBar"})");
    const auto bar = barRoot.GetComponentInChildren<UIRoadTripProgressBar>(true)->stickerSprites;
    SceneObject& prizeRoot = Build(R"({"use": "Prefabs/_UI/RoadTrip/StickerPrize"})");
    const auto prize = prizeRoot.GetComponentInChildren<UIRoadTripStickerPrize>(true)->stickerSprites;
    SceneObject& wallRoot = Build(R"({"use": "Prefabs/_UI/RoadTrip/StickerWall"})");
    auto& wall = *wallRoot.GetComponent<UIRoadTripStickerWall>();
    const auto wallImages = wallRoot.GetComponentsInChildren<Image>(true);
    SceneObject& tire = Build(R"({"use": "Prefabs/_Spheres/RoadTrip/Tire_5"})");
    const auto& ball = *tire.GetComponent<VisualSphereViewRoadTripStickers>();
    const Bitmap atlas = Assets::Load<Texture>("Textures/Balls/RoadTripStickers")->Pixels();

    for (int trip = 1; trip <= EconomySettings::roadTripsCount; ++trip) {
        SCOPED_TRACE(trip);
        const auto item = ResourceHandler::LoadRoadTripCollectItem(trip);
        // An assertion that ends the test, because the next line reads through the pointer.
        ASSERT_TRUE(item);
        EXPECT_GE(item->item->GetTransform().ChildCount(), 3);
        const auto pack = ResourceHandler::LoadRoadTripCollectPack(trip);
        ASSERT_TRUE(pack);
        EXPECT_GE(pack->item->GetTransform().ChildCount(), RoadTripCollectPack::pieces);

        const std::string name = fmt::format("stickers_{}", trip);
        // Trips count from 1 and the sprite lists from 0, so trip 1 is at index 0. The size checks
        // below must come before the lists are read.
        const auto index = static_cast<std::size_t>(trip - 1);
        ASSERT_GT(bar.size(), index);
        ASSERT_GT(prize.size(), index);
        EXPECT_EQ(bar[index]->name, name);
        EXPECT_EQ(prize[index]->name, name);
        // Each call replaces the stickers lit before, so an image in the lit colour belongs to
        // this trip and is not left from the last one.
        wall.SetActiveStickers({trip});
        EXPECT_TRUE(
            std::ranges::any_of(wallImages, [&](const auto& image) { return image->color == wall.colorStickerOn; }));
        // The number is padded to two digits here, RoadTrip_01, but not in the sticker's name,
        // stickers_1.
        EXPECT_TRUE(Assets::TryLoad<Texture>(fmt::format("Fx/LUT/RoadTrip_{:02}", trip)));

        const Rect& cell = ball.GetStickerSprite(trip);
        const int side = static_cast<int>(cell.width);
        const Color onBall = MeanColor(atlas, static_cast<int>(cell.x), static_cast<int>(cell.y), side);
        // The drawing is rendered at the size of the atlas cell, so both means are taken over the
        // same number of pixels. The cell is read as a square by its width, and the tolerance of
        // 0.05 is about 13 of 255 levels.
        const Bitmap picture = Bitmap::Load(Assets::FullPath(fmt::format("UI/RoadTrip/{}.svg", name)), side, side);
        const Color onWindow = MeanColor(picture, 0, 0, side);
        EXPECT_NEAR(onBall.r, onWindow.r, 0.05f);
        EXPECT_NEAR(onBall.g, onWindow.g, 0.05f);
        EXPECT_NEAR(onBall.b, onWindow.b, 0.05f);
    }
}

TEST_F(RoadTripContentTest, ATripWithoutItsItemsSaysSoAsAnError) {
    // The first number after the trips that the loop above goes through.
    const int beyond = EconomySettings::roadTripsCount + 1;
    EXPECT_FALSE(ResourceHandler::LoadRoadTripCollectItem(beyond));
    // The text carries the trip number, so an error about another trip would not satisfy the
    // check.
    EXPECT_TRUE(TookError(fmt::format("Cannot load Road Trip Collect Item {}", beyond)));
    EXPECT_FALSE(ResourceHandler::LoadRoadTripCollectPack(beyond));
    EXPECT_TRUE(TookError(fmt::format("Cannot load Road Trip Collect Pack {}", beyond)));
}

}  // namespace
}  // namespace Vessa
