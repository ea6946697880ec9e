/*
 * Drives the card motion prototypes through a headless scene and checks what a player would see:
 * animator state, scale, position, sound and log lines. Single cards come from one JSON
 * description whose animator has a trigger for each motion, so a state name tells which motion ran
 * last. The tests set public toggles or call the motion directly, let frames pass, then read the
 * components. The group test hands several such cards to one sequencer, and the last test watches
 * the log to count how often the world cards are rebuilt.
 */
#include "devtools/prototypes/art/ArtTests.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "flow/worlds/WorldsCard.h"
#include "progress/worlds/WorldsCollectionSettings.h"
#include "support/EngineTest.h"

namespace {

using Vessa::WorldsCollectionSettings::worldProgression;

/// A card whose animator goes to the state of each trigger, with a sound.
constexpr const char* cardJson = R"({"Animator": {
      "states": [{"name": "Idle"}, {"name": "Start"}, {"name": "Finish"}, {"name": "Reveal", "speed": "RevealSpeed"}],
      "transitions": [{"to": "Start", "when": "GoToStart", "blend": 0}, {"to": "Finish", "when": "GoToFinish", "blend": 0},
                      {"to": "Reveal", "when": "Reveal", "blend": 0}]},
    "AudioSource": {"clip": "Sounds/UI/CardWhoosh"},
    "CardMotionTest": {"animator": ".", "audioSource": ".", "scaleFrom": 1, "scaleTo": 2, "scaleDuration": 1,
                       "positionFrom": [0, 0, 0], "positionTo": [4, 0, 0], "positionDuration": 1}})";

class ArtTestsTest : public EngineTest {
protected:
    // Each call builds another object from the same JSON, so a test may hold several independent
    // cards. The reference belongs to the scene, not to the caller.
    static CardMotionTest& Card() { return *Build(cardJson).GetComponent<CardMotionTest>(); }
};

TEST_F(ArtTestsTest, TogglesOfOneFrameRunStartFinishRevealAndTheLastWins) {
    CardMotionTest& card = Card();
    RunFrames();
    // Both toggles are set before a frame runs, so one update has to handle both. Finish is taken
    // after Start and decides the state, and both toggles are cleared so that the motions do not
    // run again next frame.
    card.goToStart = card.goToFinish = true;
    RunFrames();
    EXPECT_FALSE(card.goToStart || card.goToFinish);
    EXPECT_EQ(card.animator->CurrentState(), "Finish") << "the start's trigger was forgotten";
    // Finish puts the card straight at its end values, scaleTo 2 and positionTo x 4, with no time
    // spent on the way.
    EXPECT_FLOAT_EQ(card.GetTransform().LocalScale().x, 2.0f);
    EXPECT_THAT(card.GetTransform().Position(), IsNear(Vector3(4, 0, 0), 1e-5f));

    card.goToFinish = card.goToReveal = true;
    card.revealSpeed = 2;
    RunFrames();
    EXPECT_EQ(card.animator->CurrentState(), "Reveal");
    // The reveal speed reaches the animator's parameter only. Had it also doubled the one-second
    // motion, the card would already stand at scale 2 and x 4 after the half second below.
    EXPECT_FLOAT_EQ(card.animator->GetFloat("RevealSpeed"), 2.0f);
    RunSeconds(0.5f);
    // Half way along both eased ways, which are straight here.
    EXPECT_NEAR(card.GetTransform().LocalScale().x, 1.5f, 0.05f);
    EXPECT_NEAR(card.GetTransform().Position().x, 2.0f, 0.1f);
}

TEST_F(ArtTestsTest, TheRevealSoundsAQuarterSecondIntoThePositionsWay) {
    CardMotionTest& card = Card();
    // Without a delay the position's way begins with the reveal itself, so the checks at 0.2 and
    // 0.3 seconds fall on either side of the quarter second.
    card.positionDelay = 0;
    RunFrames();
    card.GoToReveal();
    RunSeconds(0.2f);
    EXPECT_FALSE(card.audioSource->IsPlaying());
    RunSeconds(0.1f);
    EXPECT_TRUE(card.audioSource->IsPlaying());
    // The pitch is held to a range of five percent around 1, not to one value.
    EXPECT_GE(card.audioSource->pitch, 0.95f);
    EXPECT_LE(card.audioSource->pitch, 1.05f);

    // Another motion stops the reveal where it stands.
    card.GoToStart();
    // Read after GoToStart, so the check does not depend on where that motion leaves the card,
    // only on nothing moving it afterwards. A reveal still running would have about 0.7 of its one
    // second left.
    const float x = card.GetTransform().Position().x;
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(card.GetTransform().Position().x, x);
}

TEST_F(ArtTestsTest, SixRevealsComeAnIntervalApartAndACardTheListLacksIsPassedOver) {
    auto& multi = *Build(R"({"MultiCardMotionTest": {"interval": 0.5}})").GetComponent<MultiCardMotionTest>();
    std::vector<Engine::Ref<CardMotionTest>> cards;
    for (int i = 0; i < 3; ++i) cards.emplace_back(&Card());
    // Four places of six: the third is empty.
    multi.cards = {cards[0], cards[1], {}, cards[2]};
    RunFrames();
    multi.goToReveal = true;
    RunFrames();
    // The length follows six turns of 0.5 seconds, although the list has four places and only
    // three cards.
    EXPECT_FLOAT_EQ(multi.sequence.Duration(), 3.0f) << "six turns and a last interval";
    // -1 marks a card not yet revealed. It keeps the first sighting from being overwritten, and a
    // card that never reveals fails the checks below because -1 is near none of the expected
    // times.
    std::vector<float> revealedAt(3, -1.0f);
    for (float t = 0; t < 3.2f; t += 1.0f / 60.0f) {
        RunFrames();
        for (int i = 0; i < 3; ++i) {
            if (revealedAt[i] < 0 && cards[i]->animator->CurrentState() == "Reveal") revealedAt[i] = t;
        }
    }
    EXPECT_NEAR(revealedAt[0], 0.0f, 0.05f);
    EXPECT_NEAR(revealedAt[1], 0.5f, 0.05f);
    // Index 3 times 0.5 gives 1.5 seconds. If the empty place were dropped instead of waited out,
    // this card would come at 1.0.
    EXPECT_NEAR(revealedAt[2], 1.5f, 0.05f) << "the fourth place keeps its turn";

    multi.GoToStart();
    // Two frames are far less than one interval, so all three cards must have been started
    // together and not in turns.
    RunFrames(2);
    for (const auto& card : cards) EXPECT_EQ(card->animator->CurrentState(), "Start");
}

TEST_F(ArtTestsTest, TheWorldCardsAreBuiltOnceInTwoColumnsAndAgainOnlyWhenTheyNoLongerMatch) {
    std::vector<std::string> lines;
    int otherCollection = 0;
    // The sink sorts what the run logs: an error fails the test on the spot, rebuild messages are
    // kept in order with their reasons, and the notice about the absent collection is only
    // counted.
    Engine::Log::SetSink([&](Engine::Log::Level level, std::string_view line) {
        if (level == Engine::Log::Level::Error) ADD_FAILURE() << line;
        if (line.find("Rebuilding 3D cards") != std::string_view::npos) lines.emplace_back(line);
        if (line.find("The worlds of collection 1 are not in the game") != std::string_view::npos) ++otherCollection;
    });
    auto& test = *Build(R"({"WorldsCardsPackTest": {"doRefresh": true, "cards3DContainer": "Cards"},
                            "children": [{"name": "Cards"}]})")
                      .GetComponent<WorldsCardsPackTest>();
    RunFrames(3);
    const int worlds = static_cast<int>(worldProgression.size());
    ASSERT_EQ(static_cast<int>(test.worldsCards.size()), worlds);
    // Two rebuilds are expected from a fresh start, first because there is no list at all and then
    // because the list does not match the progression. A third line would mean that the cards
    // never settle.
    EXPECT_EQ(lines, (std::vector<std::string>{"Rebuilding 3D cards because worldsCards is null.",
                                               "Rebuilding 3D cards due to mismatch with world progression."}));
    for (int i = 0; i < worlds; ++i) {
        const auto& card = test.worldsCards[static_cast<std::size_t>(i)];
        EXPECT_EQ(card->worldName, worldProgression[static_cast<std::size_t>(i)]);
        // Even indices stand in the left column and odd ones in the right, and the integer
        // division gives the row. Card 3 is at x 3.6 and y -0.5 - 1.5 * 1 = -2.
        EXPECT_THAT(card->GetTransform().LocalPosition(),
                    IsNear(Vector3(i % 2 ? 3.6f : 2.4f, -0.5f - 1.5f * static_cast<float>(i / 2), 5), 1e-5f));
    }

    lines.clear();
    // This provokes a mismatch only while the progression has at least three worlds and the one at
    // index 2 is not Toilet.
    test.worldsCards[2]->worldName = Vessa::WorldName::Toilet;
    RunFrames(3);
    ASSERT_EQ(lines.size(), 2u);
    // Searching backwards from position 0 can match only at the start, so this tests a prefix and
    // leaves the world names after it open.
    EXPECT_EQ(lines[0].rfind("Rebuilding 3D cards because world at index 2 does not match. Expected: ", 0), 0u);
    // The container holds one set of cards again, so the replaced ones are gone and not merely
    // dropped from the list.
    EXPECT_EQ(static_cast<int>(test.cards3DContainer->ChildCount()), worlds);

    // The first collection is not in the game: its season shows the second, and says so once.
    EXPECT_EQ(otherCollection, 1);
    lines.clear();
    test.season = 2;
    // The season before already showed the second collection's worlds, so the new one asks for the
    // same cards and nothing is rebuilt or reported.
    RunFrames(2);
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(otherCollection, 1);
    Engine::Log::SetSink({});
}

}  // namespace
