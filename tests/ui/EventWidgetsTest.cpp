/*
 * Checks the progress bars of the season and of the road trip through their public parts: label,
 * slider, markers, van and sticker. Both bars take an amount at once or count from one amount to
 * another over time, and the counting form needs seconds to run before its end is read.
 */
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Slider.h"
#include "support/EngineTest.h"
#include "ui/roadtrip/RoadTripWidgets.h"
#include "ui/season/UISeasonWidgets.h"

using namespace Engine;
using namespace Vessa;

using EventWidgetsTest = EngineTest;

TEST_F(EventWidgetsTest, TheSeasonsBarShowsItsCountFillsToAHundredAndDropsTheMilestonesCollected) {
    const auto bar = Build(R"({"UISeasonProgressBar": {"progressLabel": "Label", "progressSlider": "Track",
                                                        "milestones": ["Track/M1", "Track/M2", "Track/M3"]},
                               "children": [{"name": "Label", "Text": {}},
                                            {"name": "Track", "Slider": {"enabled": false},
                                             "children": [{"name": "M1"}, {"name": "M2"}, {"name": "M3"}]}]})")
                         .GetComponent<UISeasonProgressBar>();
    ASSERT_TRUE(bar);
    // The slider takes the amount over a hundred, held between 0 and 1, while the label shows the
    // amount as given: 120 reads "120" on a full bar and -3 reads "-3" on an empty one.
    for (const auto& [amount, fill] : {std::pair{40, 0.4f}, {120, 1.0f}, {-3, 0.0f}}) {
        bar->SetProgress(amount);
        EXPECT_EQ(bar->progressLabel->text, std::to_string(amount));
        EXPECT_FLOAT_EQ(bar->progressSlider->Value(), fill) << amount;
    }
    bar->SetCompletedMilestones(2);
    std::vector<bool> shown;
    for (const auto& marker : bar->milestones) shown.push_back(marker->IsActiveSelf());
    EXPECT_EQ(shown, (std::vector{false, false, true}));

    // The starting amount is in place as soon as the call returns; the new one follows within the
    // second that is run.
    bar->SetProgress(38, 43, 0.3f, 0.1f);
    EXPECT_EQ(bar->Amount(), 38);
    RunSeconds(1.0f);
    EXPECT_EQ(bar->Amount(), 43);
}

TEST_F(EventWidgetsTest, TheVanDrivesToTheEndOfItsRoadAndATripWithoutASpriteHasNoSticker) {
    const auto bar = Instantiate("Prefabs/_UI/RoadTrip/ProgressBar").GetComponent<UIRoadTripProgressBar>();
    ASSERT_TRUE(bar);
    bar->SetProgress(0, 30, 1.0f, 0.0f);
    RunSeconds(1.5f);
    EXPECT_EQ(bar->progressLabel->text, "30");
    EXPECT_NEAR(bar->progressVan->AnchoredPosition().y, 15.55f, 0.05f) << "It rises towards the road's ends";
    EXPECT_NEAR(Math::EulerAngles(bar->progressVan->GetTransform().LocalRotation()).z, 11.0f, 0.01f);
    // 15 of 30 is the middle of the road, where the van stands lower than the 15.55 of its end.
    bar->SetProgress(15);
    EXPECT_NEAR(bar->progressVan->AnchoredPosition().y, 2.0f, 0.01f) << "It dips in the middle";
    bar->flippedRoad = true;
    bar->SetProgress(45);
    EXPECT_EQ(bar->progressLabel->text, "45 / 30");
    EXPECT_FLOAT_EQ(bar->progressSlider->Value(), 1.0f);

    // The trip's number is a remote value: one past the stickers shipped shows none rather than another's.
    const auto& sprites = bar->stickerSprites;
    ASSERT_FALSE(sprites.empty());
    EXPECT_EQ(RoadTripSticker(sprites, 1), sprites.front());
    // Trips are counted from 1, so 0, negative numbers and one past the last sprite all have no
    // sticker, and SetSticker then switches the image off.
    for (const int trip : {0, -1, static_cast<int>(sprites.size()) + 1}) EXPECT_FALSE(RoadTripSticker(sprites, trip));
    bar->SetSticker(static_cast<int>(sprites.size()) + 1);
    EXPECT_FALSE(bar->stickerImage->Object().IsActiveSelf());
}
