#include "engine/core/Record.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

enum class Medal { none = -1, bronze, gold = 7 };

struct Score {
    void Describe(Fields& fields) { fields("ticks", ticks)("medal", medal)("share", share)("flags", flags); }

    std::int64_t ticks = 639355968000000001;
    Medal medal = Medal::gold;
    float share = 0.1f;
    std::vector<bool> flags{true, false};
};

}  // namespace

TEST(RecordTest, IsCompactExactAndInFieldOrder) {
    EXPECT_EQ(WriteRecord(Score()), R"({"ticks":639355968000000001,"medal":7,"share":0.1,"flags":[true,false]})");
}

TEST(RecordTest, ReadingOverwritesOnlyWhatIsPresent) {
    Score score;
    ASSERT_TRUE(ReadRecord(R"({"medal":0,"fromANewerVersion":1})", score));
    EXPECT_EQ(score.medal, Medal::bronze);
    EXPECT_EQ(score.share, 0.1f);
}

TEST(RecordTest, ABadTextLeavesTheRecordAsItWas) {
    for (const std::string& text : {std::string(R"({"ticks":1,"share":"x"})"), std::string(R"({"ticks":1)"),
                                    std::string("[]"), std::string(100000, '[')}) {
        Score score;
        EXPECT_FALSE(ReadRecord(text, score));
        EXPECT_EQ(score.ticks, Score().ticks);
    }
}

TEST(EnumTest, ConvertsToAndFromNames) {
    EXPECT_THAT(EnumValues<Medal>(), testing::ElementsAre(Medal::none, Medal::bronze, Medal::gold));
    EXPECT_EQ(EnumName(Medal::gold), "gold");
    EXPECT_EQ(EnumName(static_cast<Medal>(3)), "3");
    EXPECT_EQ(ParseEnum<Medal>("none"), Medal::none);
    EXPECT_FALSE(ParseEnum<Medal>("silver"));
}
