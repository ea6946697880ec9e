/*
 * Checks the start grid's offsets, row by row, against a table for several column counts.
 */
#include "devtools/playtest/StateDebugGame.h"
#include "support/EngineTest.h"

namespace {

struct StartGridTest : EngineTest {};

// Off the middle, the side follows the position itself: odd ones stand at +x, even ones at -x.
// With three columns the second row therefore fills its left side first (4 at -1.5, 5 at +1.5).
// Zero columns count as one, so position 2 stands in the third row, at -4.5.
TEST_F(StartGridTest, LearnedOpponentsStandInRowsBehindTheBaseAlternatingAboutTheMiddle) {
    struct Case {
        int pos, columns;
        float x, z;
    };
    // Four columns of 1.5 m: the first row 1.5 m back at -0.75, +0.75, -2.25, +2.25; three columns start in the middle.
    for (const Case& c :
         {Case{0, 4, -0.75f, -1.5f}, Case{1, 4, 0.75f, -1.5f}, Case{2, 4, -2.25f, -1.5f}, Case{3, 4, 2.25f, -1.5f},
          Case{4, 4, -0.75f, -3.0f}, Case{0, 3, 0.0f, -1.5f}, Case{1, 3, 1.5f, -1.5f}, Case{2, 3, -1.5f, -1.5f},
          Case{3, 3, 0.0f, -3.0f}, Case{4, 3, -1.5f, -3.0f}, Case{5, 3, 1.5f, -3.0f}, Case{2, 0, 0.0f, -4.5f}}) {
        const Vector3 offset = Vessa::StateDebugGame::StartGridOffset(c.pos, 1.5f, c.columns);
        EXPECT_THAT(offset, IsNear(Vector3(c.x, 0, c.z), 1e-5f)) << c.pos << " of " << c.columns;
    }
}

}  // namespace
