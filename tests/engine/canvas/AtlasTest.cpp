#include <string>
#include <vector>

#include "engine/canvas/paint/Atlas.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using AtlasTest = EngineTest;

/// A place in the atlas, in its texels.
struct Texels {
    Vector2Int min;
    Vector2Int max;

    bool Overlaps(const Texels& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
};

Texels TexelsOf(const Rect& uv) {
    const Vector2 size(Atlas::Size());
    return {Vector2Int(glm::round(uv.Min() * size)), Vector2Int(glm::round(uv.Max() * size))};
}

/// Stores a blank picture of that size under a name of its own.
Rect Store(Vector2Int size) {
    static int count = 0;
    return Atlas::Picture("test picture " + std::to_string(++count), std::max(size.x, size.y),
                          [size] { return Bitmap(size.x, size.y); });
}

// What a level shows, letters and pictures of several heights, packs into the smallest atlas, each at whole texels
// that no other shares, and stays where it was put.
TEST_F(AtlasTest, PacksLettersAndPicturesOfSeveralHeightsApartIntoTheSmallest) {
    if (Atlas::Size() != Atlas::smallestSize || Atlas::UsedShare() > 0.0f) GTEST_SKIP() << "the atlas is in use";
    const int generation = Atlas::Generation();
    std::vector<Texels> places;
    for (const char32_t letter : std::u32string(U"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"))
        places.push_back(TexelsOf(Atlas::Letter(letter).uv));
    for (const Vector2Int& size : {Vector2Int(128), Vector2Int(96), Vector2Int(24), Vector2Int(48, 20),
                                   Vector2Int(20, 48), Vector2Int(64), Vector2Int(48)}) {
        for (int copy = 0; copy < 4; ++copy) {
            const Rect uv = Store(size);
            const Texels texels = TexelsOf(uv);
            EXPECT_EQ(texels.max - texels.min, size);
            EXPECT_NEAR(uv.x * static_cast<float>(Atlas::Size().x), static_cast<float>(texels.min.x), 1e-3f);
            EXPECT_NEAR(uv.y * static_cast<float>(Atlas::Size().y), static_cast<float>(texels.min.y), 1e-3f);
            places.push_back(texels);
        }
    }
    EXPECT_EQ(Atlas::Generation(), generation);
    EXPECT_EQ(Atlas::Size(), Atlas::smallestSize);
    for (std::size_t i = 0; i < places.size(); ++i) {
        EXPECT_TRUE(glm::all(glm::greaterThanEqual(places[i].min, Vector2Int(1))));
        EXPECT_TRUE(glm::all(glm::lessThanEqual(places[i].max, Atlas::Size() - 1)));
        for (std::size_t j = i + 1; j < places.size(); ++j)
            EXPECT_FALSE(places[i].Overlaps(places[j])) << "places " << i << " and " << j;
    }
}

// Full, it starts afresh twice as tall, then twice as large each way, and then at the largest again; what is stored
// after each start lies within the new size.
TEST_F(AtlasTest, StartsAfreshTallerThenLargerWhenFull) {
    if (Atlas::Size() != Atlas::smallestSize) GTEST_SKIP() << "the atlas has grown";
    const std::vector<Vector2Int> sizes{{1024, 1024}, {2048, 2048}, {2048, 2048}};
    for (const Vector2Int& expected : sizes) {
        const int generation = Atlas::Generation();
        Rect uv;
        while (Atlas::Generation() == generation) uv = Store(Vector2Int(200));
        EXPECT_EQ(Atlas::Size(), expected);
        const Texels texels = TexelsOf(uv);
        EXPECT_EQ(texels.min, Vector2Int(1));
        EXPECT_EQ(texels.max, Vector2Int(201));
    }
}

}  // namespace
