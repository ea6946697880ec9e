#include "engine/canvas/Sprite.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "gameplay/ball/stickers/StickerMappingController.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;

class StickerMappingControllerTest : public EngineTest {};

// The four face materials wear working copies, both as wide as the first face and square, holding the faces' pixels,
// until the art is switched off; the sticker numbers are read from their list, and a trip without a sticker has none.
TEST_F(StickerMappingControllerTest, TheFacesWearSquareCopiesUntilTheArtIsSwitchedOff) {
    SceneObject& art = Build(R"({
      "StickerMappingController": {
        "originalTextureFace1": {"pattern": "checks", "colors": ["FF0000", "FFFFFF"], "count": [4, 4], "size": 64},
        "originalTextureFace2": {"pattern": "checks", "colors": ["0000FF", "FFFFFF"], "count": [2, 2], "size": [32, 48]},
        "materialFace1": "FFFFFE", "materialFace2": "FFFFFD", "materialFace1_unlit": "FFFFFC", "materialFace2_unlit": "FFFFFB",
        "stickerSprites": ["UI/RoadTrip/stickers_1", "UI/RoadTrip/stickers_2"],
        "stickersList": "1, 3,x,4"}
    })");
    RunFrames(1);
    auto& mapping = *art.GetComponent<StickerMappingController>();
    EXPECT_EQ(mapping.stickers, (std::vector<int>{1, 3, 4}));
    ASSERT_TRUE(mapping.targetTextureFace1 && mapping.targetTextureFace2);
    EXPECT_EQ(mapping.materialFace1->MainTexture(), mapping.targetTextureFace1);
    EXPECT_EQ(mapping.materialFace1_unlit->MainTexture(), mapping.targetTextureFace1);
    EXPECT_EQ(mapping.materialFace2->MainTexture(), mapping.targetTextureFace2);
    EXPECT_EQ(mapping.materialFace2_unlit->MainTexture(), mapping.targetTextureFace2);
    const Bitmap& second = mapping.targetTextureFace2->Pixels();
    EXPECT_EQ(second.width, 64);
    EXPECT_EQ(second.height, 64);
    EXPECT_EQ(second.At(5, 5), mapping.originalTextureFace2->Pixels().At(5, 5));
    EXPECT_EQ(second.At(40, 40).a, 0);  // beyond the second face's own pixels

    EXPECT_TRUE(mapping.GetStickerSprite(2));
    EXPECT_FALSE(mapping.GetStickerSprite(0));
    EXPECT_FALSE(mapping.GetStickerSprite(3));

    art.SetActive(false);
    EXPECT_EQ(mapping.materialFace1->MainTexture(), mapping.originalTextureFace1);
    EXPECT_EQ(mapping.materialFace2_unlit->MainTexture(), mapping.originalTextureFace2);
}

}  // namespace
