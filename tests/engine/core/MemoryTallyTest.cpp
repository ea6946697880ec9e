#include <gtest/gtest.h>

#include <optional>

#include "engine/assets/Assets.h"
#include "engine/core/MemoryTally.h"
#include "engine/render/Texture.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

// A kind's tally follows its things through changes, copies and deaths, and counts only those that hold anything.
TEST(MemoryTallyTest, FollowsItsThings) {
    static MemoryTally tally("test things");
    {
        MemoryTally::Share first(tally);
        EXPECT_EQ(tally.Things(), 0);
        first.Set(100.0);
        std::optional<MemoryTally::Share> copy(first);
        EXPECT_EQ(tally.Bytes(), 200.0);
        EXPECT_EQ(tally.Things(), 2);
        copy->Set(0.0);
        EXPECT_EQ(tally.Things(), 1);
        copy->Set(30.0);
        first = *copy;
        EXPECT_EQ(tally.Bytes(), 60.0);
        copy.reset();
        EXPECT_EQ(tally.Bytes(), 30.0);
    }
    EXPECT_EQ(tally.Bytes(), 0.0);
    EXPECT_EQ(tally.Things(), 0);
}

double PixelsHeld() {
    for (const MemoryTally* tally : MemoryTally::All()) {
        if (tally->Name() == "pictures' pixels") return tally->Bytes();
    }
    return 0.0;
}

// Pixels that can be made again are counted while they are held, and no more once let go.
TEST(MemoryTallyTest, CountsPicturesWhileTheirPixelsAreHeld) {
    const auto pixelsHeld = PixelsHeld;
    const double before = pixelsHeld();
    {
        const Texture made([] { return Bitmap(8, 4); });
        EXPECT_EQ(pixelsHeld(), before);
        made.Pixels();
        EXPECT_EQ(pixelsHeld(), before + 8 * 4 * 4);
    }
    EXPECT_EQ(pixelsHeld(), before);
}

using PictureSizeTest = EngineTest;

// A screen that lays itself out by a picture's size does not have the picture read for it, nor held until drawn.
TEST_F(PictureSizeTest, APicturesSizeIsKnownWithoutItsPixels) {
    const auto picture = Texture::FromPath("Fx/Pictures/Sparkle");
    ASSERT_TRUE(picture);
    const double before = PixelsHeld();
    EXPECT_GT(picture->Width(), 0);
    EXPECT_FALSE(picture->HoldsPixels());
    EXPECT_EQ(PixelsHeld(), before);
    EXPECT_EQ(picture->Width(), picture->Pixels().width);
}

}  // namespace
