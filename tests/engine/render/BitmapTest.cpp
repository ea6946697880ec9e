#include "engine/assets/Assets.h"
#include "engine/render/Bitmap.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::HasSubstr;

class BitmapTest : public EngineTest {};

bool SamePixels(const Bitmap& a, const Bitmap& b) {
    return a.width == b.width && a.height == b.height &&
           std::equal(a.pixels.begin(), a.pixels.end(), b.pixels.begin(),
                      [](Color32 x, Color32 y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; });
}

// A picture that came out differently from one load to the next once put a stray pale bar across the splash.
TEST_F(BitmapTest, EverySvgOfTheGameDrawsTheSameEachTime) {
    constexpr int loads = 4;
    for (const std::string& name : Assets::ListFiles(".")) {
        if (!name.ends_with(".svg")) continue;
        const std::string file = Assets::FullPath(name);
        const Bitmap first = Bitmap::Load(file, 384, 384);
        for (int load = 1; load < loads; ++load) EXPECT_TRUE(SamePixels(first, Bitmap::Load(file, 384, 384))) << name;
    }
}

// The size is read from the file where it can be, and must be the one that drawing it gives.
TEST_F(BitmapTest, APicturesSizeIsTheOneThatLoadingItGives) {
    std::vector<std::string> files;
    for (const std::string& name : Assets::ListFiles("."))
        if (name.ends_with(".svg") || name.ends_with(".png")) files.push_back(Assets::FullPath(name));
    // One that states its size among other widths, and one that leaves it to its view box.
    WriteDataFile("stated.svg",
                  R"(<svg xmlns="http://www.w3.org/2000/svg" stroke-width="3" width="30px" height="12"/>)");
    WriteDataFile("boxed.svg",
                  R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 20 10"><rect width="9"/></svg>)");
    for (const std::string name : {"stated.svg", "boxed.svg"}) files.push_back(DataPath() + "/" + name);
    for (const std::string& file : files) {
        const Bitmap loaded = Bitmap::Load(file);
        EXPECT_EQ(Bitmap::SizeOf(file), Vector2Int(loaded.width, loaded.height)) << file;
    }
}

// A PNG's size is read from its first chunk; one too short to hold it is left to the decoder, which names it. One
// whose chunk says it is longer than what follows is refused before the decoder reads on through it.
TEST_F(BitmapTest, APngCutShortIsRefusedWithItsName) {
    const std::string file = DataPath() + "/cut.png";
    WriteDataFile("cut.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIH", 14));
    EXPECT_THAT([&] { Bitmap::SizeOf(file); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("cut.png")));
    const std::string head("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x10\0\0\0\x02\x01\0\0\0\0\x79\x96\x61\x5c", 33);
    for (const std::string& tail : {std::string("\x0e\0\0\0tRNS\x08\x99\x63", 11),
                                    std::string("\x0e\0\0\0tRNS\x08\x99\x63\xf8\xff\x9f\xe1\xff\x7f\0", 18)}) {
        WriteDataFile("cut.png", head + tail);
        EXPECT_THAT([&] { Bitmap::Load(file, 16, 2); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr("cut.png: the picture is cut short")));
    }
}

// Such a size is left to the drawing, which may refuse the picture, but then with an error that names it; a picture
// that states no size within reason is drawn at the size of what it holds, which can be anything, and is refused.
TEST_F(BitmapTest, AStatedSizeThatNoPictureHasIsNotTaken) {
    for (const char* size : {R"(width="99999999999" height="8")", R"(width="128" height="0")",
                             R"(viewBox="0 0 100000 100000")", R"(data-size="8")",
                             // What the rasteriser would read as 928 by 121111, as 90000 wide, or as 9e5 wide.
                             R"(width="928" height="121111q1")", R"(width="8" height="8" width="90000")",
                             R"(width="900000" viewBox="0 0 8 8")"}) {
        WriteDataFile(
            "odd.svg",
            fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}><rect width="9e5" height="1"/></svg>)", size));
        const std::string file = DataPath() + "/odd.svg";
        try {
            const Vector2Int stated = Bitmap::SizeOf(file);
            const Bitmap loaded = Bitmap::Load(file);
            EXPECT_EQ(stated, Vector2Int(loaded.width, loaded.height)) << size;
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr("odd.svg")) << size;
        }
    }
}

// Drawn to fit a size, a picture far taller than it is wide comes out no pixels wide: the rasteriser takes the second
// of two widths run together, and reads one of many digits as less than a pixel.
TEST_F(BitmapTest, APictureThatFitsItsSizeInNoPixelsIsRefusedWithItsName) {
    WriteDataFile(
        "thin.svg",
        R"(<svg width="8"width=".70000000000000000000000000000000000000000000000000000000005" height="121111128">)");
    EXPECT_THAT([&] { Bitmap::Load(DataPath() + "/thin.svg", 8, 256); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("thin.svg: the picture has no pixels")));
}

TEST_F(BitmapTest, RefusesDashedStrokes) {
    constexpr std::string_view dashed = R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">
        <path d="M4 60 C20 10 40 10 60 4" fill="none" stroke="#FFFFFF" stroke-width="4" stroke-dasharray="6 5"/></svg>)";
    try {
        (void)Bitmap::FromSvg(dashed, 64, 64);
        ADD_FAILURE() << "a dashed stroke was drawn";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), HasSubstr("dashed strokes"));
    }
    const Bitmap solid = Bitmap::FromSvg(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8" fill="#FF0000"/></svg>)");
    ASSERT_EQ(solid.width, 8);
    EXPECT_EQ(solid.At(4, 4).r, 255);
}

// The rasteriser reads a root tag that another opens inside otherwise than we do, and takes the size of the last of
// two svg elements, so that either could be drawn at any size; a root of another name it sizes by the drawing's
// farthest point.
TEST_F(BitmapTest, AnSvgWhoseRootTagIsNotClosedOrHoldsAnotherIsRefused) {
    for (
        const char* const picture :
        {R"(<svg vs<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16"/>)",
         R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 16 16"><svg width="251260" height="11111116"/></svg>)",
         R"(<svg+xmlns="http://www.w3.org/2000/svg" viewBox="0 0 16 16"><path d="M0 0 L10820 3900 L0 3900 Z"/></svg>)"}) {
        WriteDataFile("broken.svg", picture);
        const std::string file = DataPath() + "/broken.svg";
        for (const auto& read : std::initializer_list<std::function<void()>>{[&] { Bitmap::SizeOf(file); },
                                                                             [&] { Bitmap::Load(file, 16, 16); }}) {
            EXPECT_THAT(read,
                        testing::ThrowsMessage<std::runtime_error>(HasSubstr("broken.svg: the picture's root tag")))
                << picture;
        }
    }
}

}  // namespace
}  // namespace Engine
