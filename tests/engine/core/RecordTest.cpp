/*
 * Checks how a record turns into JSON and back, and how enums turn into names. One Describe method
 * serves both directions, so a field's name, order and range are stated once. Reading comes in two
 * forms: with a list of problems a bad field is skipped and noted, without one it fails the whole
 * read.
 */
#include "engine/core/Record.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

// Bronze follows -1 and so is 0, and 1 to 6 have no name, which lets the tests try gaps and
// negative values.
enum class Medal { none = -1, bronze, gold = 7 };

struct Score {
    void Describe(Fields& fields) {
        fields("ticks", ticks, fromZero)("medal", medal)("share", share, {0, 1})("flags", flags)("best", best);
    }

    // Too large for a double to hold exactly: near 6.4e17 doubles lie 128 apart, so the final 1
    // would be lost on the way through one.
    std::int64_t ticks = 639355968000000001;
    Medal medal = Medal::gold;
    float share = 0.1f;
    std::vector<bool> flags{true, false};
    std::optional<int> best;
};

}  // namespace

TEST(RecordTest, IsCompactExactAndInFieldOrder) {
    EXPECT_EQ(WriteRecord(Score()),
              R"({"ticks":639355968000000001,"medal":7,"share":0.1,"flags":[true,false],"best":null})");
}

TEST(RecordTest, ReadingOverwritesOnlyWhatIsPresent) {
    Score score;
    ASSERT_TRUE(ReadRecord(R"({"medal":0,"fromANewerVersion":1})", score));
    EXPECT_EQ(score.medal, Medal::bronze);
    EXPECT_EQ(score.share, 0.1f);
}

TEST(RecordTest, ABadTextLeavesTheRecordAsItWas) {
    // The valid ticks come before the bad share, so a reader that stored fields as it went would
    // leave 1 behind. The 100000 brackets must be refused without exhausting the stack.
    for (const std::string& text : {std::string(R"({"ticks":1,"share":"x"})"), std::string(R"({"ticks":1)"),
                                    std::string("[]"), std::string(100000, '[')}) {
        Score score;
        EXPECT_FALSE(ReadRecord(text, score));
        EXPECT_EQ(score.ticks, Score().ticks);
    }
}

TEST(RecordTest, AFieldThatCannotBeUsedKeepsItsValueAndTheOthersAreRead) {
    const struct {
        std::string_view text;
        std::string_view problem;
    } cases[]{
        {R"({"share":"x","medal":0})", "share: expected a number"},
        {R"({"share":1.5,"medal":0})", "share: the number is out of its range 0..1"},
        {R"({"ticks":-5,"medal":0})", "ticks: the number is below 0"},
        {R"({"flags":null,"medal":0})", "flags: expected a value, not null"},
        {R"({"flags":[true,7],"medal":0})", "flags/1: expected true or false"},
        {R"({"medal":0,"share":1e308})", "share: the number is too large"},
    };
    for (const auto& [text, problem] : cases) {
        Score score;
        std::vector<std::string> problems;
        ASSERT_TRUE(ReadRecord(text, score, problems)) << text;
        EXPECT_THAT(problems, testing::ElementsAre(problem));
        EXPECT_EQ(score.medal, Medal::bronze) << text;
        // Comparing the whole written record also catches a half-read list: [true,7] must not
        // leave flags with one element.
        EXPECT_EQ(WriteRecord(score), WriteRecord(Score{.medal = Medal::bronze})) << text;
    }
    // Null is a value of an optional; a text that is no record at all is still refused whole.
    Score score{.best = 3};
    std::vector<std::string> problems;
    ASSERT_TRUE(ReadRecord(R"({"best":null})", score, problems));
    EXPECT_TRUE(problems.empty());
    EXPECT_FALSE(score.best);
    EXPECT_FALSE(ReadRecord("[1]", score, problems));
    // Where no problems are asked for, a range is an error of the whole.
    EXPECT_FALSE(ReadRecord(R"({"share":2})", score));
}

TEST(EnumTest, ConvertsToAndFromNames) {
    EXPECT_THAT(EnumValues<Medal>(), testing::ElementsAre(Medal::none, Medal::bronze, Medal::gold));
    EXPECT_EQ(EnumName(Medal::gold), "gold");
    EXPECT_EQ(EnumName(static_cast<Medal>(3)), "3");
    EXPECT_EQ(ParseEnum<Medal>("none"), Medal::none);
    EXPECT_FALSE(ParseEnum<Medal>("silver"));
}
