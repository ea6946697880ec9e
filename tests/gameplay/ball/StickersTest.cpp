/*
 * Checks the painting of stickers at two levels. The first tests hand raw pixel buffers to
 * ApplySticker and compare single pixels, mostly with a sticker whose colours encode their own
 * position, so that a wrong shift or turn shows as a wrong colour. The fixture's tests go through
 * the components: SetStickers takes sticker numbers, paints the two face textures and puts them on
 * the renderer's materials. The finished faces and the sticker count are read through static
 * calls, so the tests keep earlier textures and pixel copies to compare a repaint with what came
 * before.
 */
#include <map>
#include <set>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "gameplay/ball/stickers/StickerHandler.h"
#include "gameplay/ball/stickers/VisualSphereViewRoadTripStickers.h"
#include "gameplay/ball/views/SphereManager.h"
#include "gameplay/ball/views/VisualSphereViewRoadTrip.h"
#include "support/EngineTest.h"

using namespace Vessa;
using StickerHandler::Pixels;

namespace {

/// A 10 × 10 sticker whose red tells its column and green its row, fully opaque.
Pixels Sticker() {
    Pixels atlas(100);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            // Pixels are stored row by row: column 3 of row 2 is pixel 23 and gets red 70 and
            // green 50.
            const int at = y * 10 + x;
            atlas[static_cast<std::size_t>(at)] =
                Color32{static_cast<std::uint8_t>(10 + x * 20), static_cast<std::uint8_t>(10 + y * 20), 0, 255};
        }
    }
    return atlas;
}

// A 32 × 32 target with one sticker already applied. The buffer is declared last but still filled
// before the constructor's body runs, so ApplySticker finds 1024 clear pixels to paint on.
struct Painted {
    explicit Painted(int angle, Vector2 location = {0.5f, 0.5f}) {
        StickerHandler::ApplySticker({0, 0, 10, 10}, Sticker(), 10, location, angle, target, 32, 32);
    }
    [[nodiscard]] Color32 At(int x, int y) const {
        const int at = y * 32 + x;
        return target[static_cast<std::size_t>(at)];
    }
    /// Full cover divides by 256, so each channel comes out one less.
    [[nodiscard]] static Color32 Of(int x, int y) {
        // A channel of 10 becomes 10 × 255 / 256 = 9.96, cut to 9; blue is 0 and stays 0.
        return {static_cast<std::uint8_t>(9 + x * 20), static_cast<std::uint8_t>(9 + y * 20), 0, 254};
    }
    Pixels target = Pixels(32 * 32);
};

}  // namespace

TEST(StickerHandlerTest, AStickerIsTurnedIntoASquareOfItsDiagonalPlacedAndCutToTheTexture) {
    // 10 × 10 gives a square of 15 placed at round(16 - 7.5) = 8; unturned, the sticker sits two columns in and one
    // row lower than the middle.
    const Painted straight(0);
    // The corners fix place and size; sticker pixel (6, 3) must turn up at target pixel (16, 12).
    for (const auto& [x, y] : {std::pair{0, 0}, {9, 0}, {0, 9}, {6, 3}, {9, 9}}) {
        EXPECT_TRUE(straight.At(10 + x, 9 + y) == Painted::Of(x, y)) << x << ", " << y;
    }
    EXPECT_TRUE(straight.At(9, 9) == Color32{}) << "outside the sticker the square is clear";

    // A quarter turn makes its columns rows: each painted row shows one column of the sticker, and each painted
    // column one of its rows.
    const Painted turned(90);
    std::map<int, std::set<int>> columnsOfRow;
    std::map<int, std::set<int>> rowsOfColumn;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // Clear pixels have red and green 0 and would add a second value to the sets, so they
            // are left out.
            if (turned.At(x, y).a == 0) continue;
            columnsOfRow[y].insert(turned.At(x, y).r);
            rowsOfColumn[x].insert(turned.At(x, y).g);
        }
    }
    // Ten columns could fill ten rows; nine leaves room for one to be lost at the edge of the
    // turn.
    EXPECT_GE(columnsOfRow.size(), 9u);
    for (const auto& [row, columns] : columnsOfRow) EXPECT_EQ(columns.size(), 1u) << row;
    for (const auto& [column, rows] : rowsOfColumn) EXPECT_EQ(rows.size(), 1u) << column;

    // At the corner only the part of the square inside the texture is painted.
    const Painted corner(0, {0.0f, 0.0f});
    // The square now starts at round(0 - 7.5) = -8, so target (0, 0) is its pixel (8, 8); less two
    // columns and one row of inset, that is sticker pixel (6, 7).
    EXPECT_TRUE(corner.At(0, 0) == Painted::Of(6, 7));
    // The square spans -8 to 6, so column 7 is the first beyond it.
    EXPECT_TRUE(corner.At(7, 5) == Color32{});
}

TEST(StickerHandlerTest, CoverBlendsByAlphaAndAClearPixelLeavesTheTargetAlone) {
    // Three stickers of 2 × 2 side by side: opaque white, clear white and half-clear white.
    const std::array<Color32, 3> shades{Color32{255, 255, 255, 255}, {255, 255, 255, 0}, {255, 255, 255, 128}};
    Pixels atlas;
    for (int row = 0; row < 2; ++row) {
        // Two pixels of each shade make a row of six, so sticker n starts at column 2n.
        for (const Color32& shade : shades) atlas.insert(atlas.end(), 2, shade);
    }
    const Color32 under{0, 0, 0, 255};
    // Half-clear white over black gives 255 × 128 / 256 = 127 in colour and (128 × 128 + 255 ×
    // 127) / 256 = 190 in alpha, fractions dropped.
    for (const auto& [sticker, expected] :
         {std::pair{0, Color32{254, 254, 254, 254}}, {1, under}, {2, Color32{127, 127, 127, 190}}}) {
        Pixels target(15 * 15, under);
        StickerHandler::ApplySticker({static_cast<float>(sticker * 2), 0, 2, 2}, atlas, 6, {0.5f, 0.5f}, 0, target, 15,
                                     15);
        // Its square of 3 lands at 6, the sticker's upper row on the square's lower one.
        EXPECT_TRUE(target[6 * 15 + 6] == expected) << sticker;
        EXPECT_TRUE(target[7 * 15 + 6] == under) << sticker;
    }
}

struct RoadTripStickersTest : EngineTest {
    static constexpr std::string_view ball = R"({
        "MeshRenderer": {"mesh": {"shape": "sphere", "radius": 0.5}, "materials": ["Materials/Glossy", "Materials/Glossy"]},
        "VisualSphereViewRoadTripStickers": {
            "stickerSprites": [[0, 0, 4, 4], [4, 0, 4, 4]],
            "stickerLocations": {"stickers": [{"face": 1, "location": [0.5, 0.5]}, {"face": 2, "location": [0.25, 0.5], "angle": 45}]},
            "originalTextureFace1": {"pattern": "checks", "colors": ["FFFFFF"], "size": 32},
            "originalTextureFace2": {"pattern": "checks", "colors": ["204080"], "size": 32},
            "atlasTexture": {"pattern": "checks", "colors": ["FF000080"], "count": [1, 1], "size": 8},
            "materialFace1": "Materials/Glossy", "materialFace2": "Materials/Glossy"}})";

    RoadTripStickersTest() : painter(*Build(ball).GetComponent<VisualSphereViewRoadTripStickers>()) {}

    // Counts the pixels of a finished face that differ from the given copy, which must be at least
    // as long as the face because it is indexed without a check.
    [[nodiscard]] static int Changed(int face, const Pixels& original) {
        const Pixels& now = VisualSphereViewRoadTripStickers::FinalTextureFace(face)->Pixels().pixels;
        int changed = 0;
        for (std::size_t i = 0; i < now.size(); ++i) changed += now[i] == original[i] ? 0 : 1;
        return changed;
    }

    VisualSphereViewRoadTripStickers& painter;
};

TEST_F(RoadTripStickersTest, TheFacesArePaintedAgainOnlyWhenTheCountChangesAndLocationsComeRound) {
    painter.SetStickers({1}, false);
    // Held so that later paints can be compared with this very texture and its single coat.
    const auto face1 = VisualSphereViewRoadTripStickers::FinalTextureFace(1);
    const Pixels plain1(32 * 32, {255, 255, 255, 255});
    // Taken while the only sticker is on face 1, so these are the pixels of face 2 still
    // unpainted.
    const Pixels plain2 = VisualSphereViewRoadTripStickers::FinalTextureFace(2)->Pixels().pixels;
    const int once = Changed(1, plain1);
    EXPECT_GT(once, 10);
    const auto& renderer = *painter.Object().GetComponent<Engine::MeshRenderer>();
    EXPECT_EQ(renderer.SharedMaterial(0)->MainTexture(), face1) << "on the renderer's own copy of the material";

    painter.SetStickers({2}, false);
    EXPECT_EQ(VisualSphereViewRoadTripStickers::FinalTextureFace(1), face1) << "as many stickers: no new paint";
    painter.SetStickers({1, 2}, false);
    EXPECT_NE(VisualSphereViewRoadTripStickers::FinalTextureFace(1), face1);
    EXPECT_EQ(Changed(1, plain1), once) << "painted from the authored face, not over the last paint";
    EXPECT_GT(Changed(2, plain2), 10);

    // A third sticker goes where the first went, over it; a number without a picture is passed over.
    painter.SetStickers({1, 2, 1, 7}, false);
    // The 7 counts as a sticker although it has no picture.
    EXPECT_EQ(VisualSphereViewRoadTripStickers::StickersCount(), 4);
    EXPECT_EQ(Changed(1, plain1), once);
    // Sticker and face both have full red, so the coats differ in this channel only by what
    // dividing by 256 drops each time.
    EXPECT_NE(VisualSphereViewRoadTripStickers::FinalTextureFace(1)->Pixels().pixels[16 * 32 + 16].r,
              face1->Pixels().pixels[16 * 32 + 16].r)
        << "a second coat of a half-clear sticker shows";
}

TEST_F(RoadTripStickersTest, StickersGivenWhileTheBallLoadsArePaintedOnceItsPartsAreIn) {
    SphereManager manager;
    manager.Init();
    const auto view = manager.GetSphereView(VessaSphereModels::RoadTrip);
    auto& roadTrip = *view->Object().GetComponent<VisualSphereViewRoadTrip>();
    roadTrip.SetStickers({1, 2, 3}, false);
    // No part is in yet, so the stickers given above must be remembered until loading is done.
    EXPECT_EQ(view->PartsLoaded(), 0);
    RunFrames(2);
    // Stops the test on failure, because tirePart is followed below.
    ASSERT_EQ(view->PartsLoaded(), 3);
    EXPECT_EQ(VisualSphereViewRoadTripStickers::StickersCount(), 3);
    const auto renderer = view->tirePart->GetComponent<Engine::MeshRenderer>();
    EXPECT_EQ(renderer->SharedMaterial(0)->MainTexture(), VisualSphereViewRoadTripStickers::FinalTextureFace(1));
    EXPECT_EQ(renderer->SharedMaterial(1)->MainTexture(), VisualSphereViewRoadTripStickers::FinalTextureFace(2));
}
