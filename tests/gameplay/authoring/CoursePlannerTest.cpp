/*
 * Plans courses from text without building any objects and checks the plan: the items with their
 * fields and poses, the driving lines of both setups, and the errors. Each test writes a small
 * catalogue text that defines course 001, plans it, and picks out the items of one type to
 * compare. The last test looks at who owns the text, because a plan can be made long after the
 * text was added.
 */
#include "gameplay/authoring/courses/CourseCatalogue.h"
#include "gameplay/authoring/courses/CourseError.h"
#include "gameplay/authoring/courses/CoursePlanner.h"
#include "support/EngineTest.h"

namespace Vessa::Courses {
namespace {

// The text has to define a course named 001, since that is the one planned. The file name given
// here is what the expected error messages begin with.
CoursePlan Plan(const std::string& text) {
    CourseCatalogue catalogue;
    catalogue.Add(text, "test.courses");
    return PlanCourse(catalogue, "001");
}

// Works on a copy and keeps the order of the plan, so an index into the result follows the order
// in which items of that type were laid.
std::vector<PlannedItem> ItemsOf(const CoursePlan& plan, std::string_view type) {
    std::vector<PlannedItem> items = plan.items;
    std::erase_if(items, [&](const PlannedItem& item) { return item.type != type; });
    return items;
}

TEST(CoursePlannerTest, EvaluatesExpressionsIntoFields) {
    // The expected values follow from a=4 and a road of length 10. Subtraction groups from the
    // left, so 10-3-2 is 5. A remainder keeps the sign of the dividend, so -4%3 is -1. The index
    // of pick starts at zero and wraps round, so 4 among three choices is 1, which gives y.
    const std::pair<std::string, std::string> cases[] = {
        {"1+2*3-4/8", "6.5"},
        {"10-3-2", "5"},
        {"-a%3", "-1"},
        {"(a>3 && !(a==5) ? Ramp : 0)", "\"Ramp\""},
        {"pick(4,x,y,z)", "\"y\""},
        {"max(span,width)", "10"},
        {"(1,a,[{k=true}])", R"([1,4,[{"k":true}]])"},
    };
    for (const auto& [expression, json] : cases) {
        const CoursePlan plan = Plan("001: road 10 | let a=4 | put Fan f=" + expression + "  # a comment");
        EXPECT_EQ(Find(ItemsOf(plan, "Fan").at(0).fields, "f")->ToJson().Dump(), json) << expression;
    }
}

// With count 3 the default x is 3/2 = 1.5, and the ~ mirrors it to -1.5. The motif starts at 20,
// and its fans stand at 2+i*4, so i=0 gives 22 and i=2 gives 30, while i=1 is dropped by the
// condition.
TEST(CoursePlannerTest, MotifsRepeatMirrorAndPlaceAlongWhatTheyLaid) {
    const CoursePlan plan = Plan(R"(
motif gates count x=count/2
  road 5 times=2
  put Fan times=count at=2+i*4 x=x if=i!=1
001: road 20 | ~gates 3 setup=2
  | put Mine y=1 once=mine | put Mine once=mine
)");
    const auto fans = ItemsOf(plan, "Fan");
    ASSERT_EQ(fans.size(), 2U);
    EXPECT_THAT(fans[0].pose.position, IsNear(Vector3(-1.5f, 0, 22), 1e-3f));
    EXPECT_THAT(fans[1].pose.position, IsNear(Vector3(-1.5f, 0, 30), 1e-3f));
    EXPECT_THAT(fans[0].pose.rotation * Math::forward, IsNear(Math::up, 1e-4f));
    EXPECT_EQ(fans[0].origin.setup, LevelSetup::Setup_2);
    // Item 1 is the first road laid by the motif. It stays in the default setup although the motif
    // was called with setup=2, which reaches the fans alone.
    EXPECT_EQ(ItemsOf(plan, "Terrain")[1].origin.setup, LevelSetup::Default);

    ASSERT_EQ(ItemsOf(plan, "Mine").size(), 1U);
    // Both mines share one once name, and the height of 1 shows that the first of them is kept.
    // Without at= it stands in the middle of the motif's ten units, at 20 + 5.
    EXPECT_THAT(ItemsOf(plan, "Mine")[0].pose.position, IsNear(Vector3(0, 1, 25), 1e-3f));
}

TEST(CoursePlannerTest, AGapGetsRoundedCapsOnBothSidesUnlessItIsToBeFilled) {
    for (const auto& [gap, caps, squareEnds] : {std::tuple{"gap 2", 2U, 0}, std::tuple{"gap 2 ease=1 cap=0", 0U, 2}}) {
        const CoursePlan plan = Plan(std::string("001: road 10 | ") + gap + " | road 10");
        EXPECT_EQ(ItemsOf(plan, "TerrainEdge").size(), caps) << gap;
        int square = 0;
        for (const PlannedItem& road : ItemsOf(plan, "Terrain")) {
            // The presence of the field is counted, whatever its value. A gap left without caps
            // has one square end on each side, which makes two.
            square += (Find(road.fields, "meshShrinkFrontBottom") ? 1 : 0) +
                      (Find(road.fields, "meshShrinkRearBottom") ? 1 : 0);
        }
        EXPECT_EQ(square, squareEnds) << gap;
    }
}

TEST(CoursePlannerTest, CoinsFollowTheDrivingLineOfTheirSetup) {
    const CoursePlan plan =
        Plan("001: road 60 | line 1.5 from=20 to=30 | line -1 at=25 setup=2 | speed 8 to=10 | coins 1 from=25 to=25");
    // The coin stands at 25, where setup 1 has its line at 1.5 and setup 2 at -1. It belongs to
    // the first, so it follows 1.5.
    EXPECT_NEAR(ItemsOf(plan, "Collectable").at(0).pose.position.x, 1.5f, 1e-4f);
    EXPECT_THAT(plan.line1[25].position, IsNear(Vector3(1.5f, 0.5f, 25), 1e-3f));
    EXPECT_NEAR(plan.line1[25].room, 0.75f, 1e-3f);
    // The offset ends at 30 and the line eases back: at 34 it is half way, at 0.75, and by 40 it
    // is in the middle again.
    EXPECT_NEAR(plan.line1[34].position.x, 0.75f, 1e-3f);
    EXPECT_NEAR(plan.line1[40].position.x, 0.0f, 1e-3f);
    EXPECT_NEAR(plan.line2.at(25).position.x, -1.0f, 1e-3f);
    EXPECT_EQ(plan.line1[10].speed, 8.0f);
    // The end of a speed range is included, so point 10 still has its 8 and point 11 is back to
    // zero, which stands for no speed given.
    EXPECT_EQ(plan.line1[11].speed, 0.0f);
}

TEST(CoursePlannerTest, ErrorsNameTheFileTheLineAndTheStatement) {
    // Lines are counted from one. A fault inside a motif gives the place of the call first and the
    // place in the motif after it. A motif that calls itself has to end in an error rather than in
    // endless recursion.
    const std::pair<std::string, std::string> cases[] = {
        {"001: road 5\n  | bnd 3", "test.courses:2: bnd: there is no statement or motif"},
        {"motif a n=1\n  road lne\n001: a", "test.courses:3: a: test.courses:2: road: \"lne\" is not a number"},
        {"motif a\n001: a 4", "test.courses:2: a: one value too many"},
        {"motif a\n  a\n001: a", "without end"},
        {"001: road (5", "test.courses:1: brackets"},
        {"001: road 1/0", "no finite value"},
        {"001: road 0", "needs a length"},
        {"001: road 5 slope=9 | road 9 hill=1", "need level road"},
        {"001: road 5 | branch | road 4", "test.courses:1: a branch has no 'end'"},
        {"001: road 5\n001: road 6", "test.courses:2: '001' is already defined at test.courses:1"},
        // A course that is not planned is still read for its faults when its file is.
        {"001: road 5\n002: road 5\n  | road (5", "test.courses:3: brackets"},
        // A look is worn by roads that a motif elsewhere may lay, so it is checked where it is given.
        {"motif a\n  road 5\n001: look Shiny | a",
         "test.courses:3: look: 'Shiny' is not a look: expected one of Normal,"},
        {"001: road 5 look=Shiny", "test.courses:1: road: 'Shiny' is not a look"},
        // Counts past what a whole number holds are refused, not made whole.
        {"001: road 60 | coins 8 rows=66666666666666662", "test.courses:1: coins: too many coins"},
        {"001: road 60 | coins 1e20", "test.courses:1: coins: too many coins"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&text = text] { Plan(text); }, testing::ThrowsMessage<CourseError>(testing::HasSubstr(message)));
    }
}

TEST(CoursePlannerTest, ACopyOfTheCatalogueReadsItsCoursesWhenTheOriginalAndTheTextAreGone) {
    // The lambda returns a copy while the original catalogue and the temporary string are
    // destroyed. A copy that still pointed into either of them would read freed memory when it is
    // planned below.
    const CourseCatalogue copy = [] {
        CourseCatalogue catalogue;
        catalogue.Add(std::string("# roads\nmotif pair\n  road 5 | put Fan\n\n001: road 5\n  # a turn\n  | pair"),
                      "test.courses");
        return CourseCatalogue(catalogue);
    }();
    const CoursePlan plan = PlanCourse(copy, "001");
    ASSERT_EQ(ItemsOf(plan, "Fan").size(), 1U);
    EXPECT_EQ(ItemsOf(plan, "Fan")[0].origin.place, "test.courses:7: pair: test.courses:3");
}

}  // namespace
}  // namespace Vessa::Courses
