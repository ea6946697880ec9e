#include "engine/core/Json.h"
#include "engine/render/Texture.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

class TextureTest : public EngineTest {};

Color MeanOf(const Bitmap& bitmap) {
    Color sum = Color::clear;
    for (const Color32 pixel : bitmap.pixels) sum = sum + pixel.ToColor();
    return sum * (1.0f / static_cast<float>(bitmap.pixels.size()));
}

// A sky made smaller by its recipe is the same sky, coarser, and making it asks nothing of the whole one; a picture
// whose recipe has one size has no smaller copy.
TEST_F(TextureTest, ASkyPaintsItsSmallerCopyFromItsRecipeAlone) {
    const auto sky = Texture::FromJson(Json::Parse(R"({"pattern": "sky", "size": [256, 128], "seed": 3,
                                                       "clouds": {"cover": 0.6}, "filter": "Bilinear"})"));
    const auto smaller = sky->Smaller(2);
    ASSERT_TRUE(smaller);
    EXPECT_EQ(smaller->Width(), 128);
    EXPECT_EQ(smaller->Height(), 64);
    EXPECT_EQ(smaller->filter, Texture::Filter::Bilinear);
    EXPECT_EQ(smaller->wrap, sky->wrap);
    EXPECT_EQ(smaller->cardFormat, sky->cardFormat);
    EXPECT_FALSE(smaller->HoldsPixels());
    const Color small = MeanOf(smaller->Pixels());
    EXPECT_FALSE(sky->HoldsPixels());
    const Color whole = MeanOf(sky->Pixels());
    for (const float channel : {small.r - whole.r, small.g - whole.g, small.b - whole.b})
        EXPECT_NEAR(channel, 0, 0.01f);

    const auto tiles = Texture::FromJson(Json::Parse(R"({"pattern": "checks", "colors": ["FF0000"], "size": 8})"));
    EXPECT_FALSE(tiles->Smaller(2));
    // Changed pixels are the picture's own, which the recipe would not make.
    sky->EditRows(0, 1);
    EXPECT_FALSE(sky->Smaller(2));
}

}  // namespace
}  // namespace Engine
