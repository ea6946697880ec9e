/*
 * Follows text through its stages: tags parsed into glyphs, characters found in the font, glyphs
 * fitted into a box, and UTF-8 counted and cut.
 */
#include "engine/canvas/text/TextLayout.h"
#include "engine/canvas/text/Utf8.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;

TEST(RichTextTest, TagsNestAndOtherBracketsStayText) {
    const auto glyphs = ParseRichText("<size=50%>a<b><color=#FF0000>b</color></b></size>c<3><size=x>", 40.0f, true);
    // The letters a, b and c make three, "<3>" three more and "<size=x>" eight, as neither is a
    // valid tag.
    ASSERT_EQ(glyphs.size(), 14U);
    EXPECT_EQ(glyphs[0].size, 20.0f);
    EXPECT_TRUE(glyphs[1].bold);
    EXPECT_EQ(glyphs[1].color, Color::Hex(0xFF0000));
    EXPECT_EQ(glyphs[2].size, 40.0f);
    EXPECT_FALSE(glyphs[2].bold || glyphs[2].color);
}

TEST(FontTest, SuppliesWhatTheTypefaceLacks) {
    EXPECT_EQ(Font::Find(U'\u2009').kind, Font::GlyphKind::Blank);
    EXPECT_LT(Font::Find(U'\u2009').advance, Font::Find(U' ').advance);
    EXPECT_EQ(Font::Find(U'●').kind, Font::GlyphKind::Dot);
    EXPECT_EQ(Font::Find(U'🏠').kind, Font::GlyphKind::Pictogram);
    EXPECT_EQ(Font::Find(U'語').character, U'?');
}

TEST(TextLayoutTest, ShrinksBeforeItCutsAWord) {
    const auto glyphs = ParseRichText("CONGRATULATIONS to you", 100.0f, true);
    // The last number is the smallest scale allowed. The word ends before index 15, whole, and
    // nearly fills the width, so it shrank no further than needed.
    const TextLayout shrunk = TextLayout::Fit(glyphs, {{400, 300}, true, 0.3f});
    ASSERT_EQ(shrunk.lines.size(), 2U);
    EXPECT_EQ(shrunk.lines[0].end, 15U);
    EXPECT_NEAR(shrunk.size.x, 395.0f, 5.1f);

    const TextLayout cut = TextLayout::Fit(glyphs, {{400, 300}, true, 1.0f});
    EXPECT_LT(cut.lines[0].end, 15U);
    EXPECT_LE(cut.size.x, 400.1f);
}

TEST(Utf8Test, NeverCutsInsideACharacterAndSurvivesBrokenText) {
    EXPECT_EQ(Utf8::Prefix("aé🏠b", 3), "aé🏠");
    // The cut-off sequence, the a, the stray byte and the unfinished last one count as one each.
    // The literal is split because a hex escape would swallow the a.
    EXPECT_EQ(Utf8::Length("\xF0\x9F"
                           "a\x80\xC3"),
              4);
}

}  // namespace
