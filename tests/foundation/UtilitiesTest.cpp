/*
 * Tests small helpers that share little beyond the engine fixture: poses, versions, events,
 * colours, geometry, component removal, names, layers and ball ranking. Most tests feed a table of
 * inputs to a function and compare exact results, choosing values at the points where the rule
 * changes. A few alter program-wide settings and put them back at the end, which later tests rely
 * on.
 */
#include <set>

#include "foundation/ball/VessaTarget.h"
#include "foundation/game/GameCommon.h"
#include "foundation/game/Layers.h"
#include "foundation/game/VessaSphereDetails.h"
#include "foundation/math/ColorUtils.h"
#include "foundation/math/GeometryUtils.h"
#include "foundation/scene/ComponentRemoval.h"
#include "foundation/scene/RectTransformUtils.h"
#include "foundation/text/NameGenerator.h"
#include "foundation/util/EventManager.h"
#include "foundation/util/Log.h"
#include "foundation/util/Utils.h"
#include "support/EngineTest.h"

using namespace TelvaneX;
using Vessa::Shared::VessaTarget;

using UtilitiesTest = EngineTest;

TEST_F(UtilitiesTest, OrientedPointsCarryPosesInAndOutOfTheirFrame) {
    const OrientedPoint frame({0, 0, 10}, Math::Euler(0, 90, 0));
    const OrientedPoint local({1, 0, 0}, Math::Euler(-90, 30, 0));
    // A quarter turn about the vertical axis carries local (1, 0, 0) to (0, 0, -1), and the
    // frame's origin moves it to (0, 0, 9). The headings add up: 90 + 30 = 120.
    const OrientedPoint world = frame.TransformOrientedPoint(local);
    EXPECT_THAT(world.position, IsNear(Vector3(0, 0, 9), 1e-5f));
    // Compared as an angle between rotations, because at a pitch of -90 degrees different Euler
    // angles can describe the same rotation.
    EXPECT_LT(Math::Angle(world.rotation, Math::Euler(-90, 120, 0)), 0.1f);

    const OrientedPoint back = frame.InverseTransformOrientedPoint(world);
    EXPECT_THAT(back.position, IsNear(local.position, 1e-5f));
    EXPECT_LT(Math::Angle(back.rotation, local.rotation), 0.1f);

    // Only the exact pair of position and rotation means none; the same position with another
    // rotation is an ordinary point.
    EXPECT_TRUE(OrientedPoint::none.IsNone());
    EXPECT_FALSE(OrientedPoint::zero.IsNone() ||
                 OrientedPoint(OrientedPoint::none.position, Math::Euler(0, 10, 0)).IsNone());
}

TEST_F(UtilitiesTest, VersionsBecomeComparableNumbers) {
    // Each part takes three decimal digits: 1 * 1000000 + 1 * 1000 + 8 = 1001008. A missing third
    // part counts as 0.
    EXPECT_EQ(Utils::ConvertVersionToInt("1.1.8"), 1001008);
    EXPECT_EQ(Utils::ConvertVersionToInt("2.10"), 2010000);
    // One part, a part that is no number, four parts, and a value of 9,999,001,001 that a 32-bit
    // int cannot hold. Each gives 0 and a warning that quotes the input.
    for (const char* bad : {"1", "1.x.3", "1.2.3.4", "9999.1.1"}) {
        EXPECT_EQ(Utils::ConvertVersionToInt(bad), 0);
        EXPECT_TRUE(TookWarning(bad));
    }
}

TEST_F(UtilitiesTest, NumeralsTakeTheirEnglishEndings) {
    std::string text;
    // 11, 12 and 13 take "th" despite their last digit, and 112 shows that the rule looks at the
    // last two digits.
    for (const int number : {0, 1, 2, 3, 4, 11, 12, 13, 21, 22, 23, 101, 112})
        text += Utils::FormatNumeral(number) + " ";
    EXPECT_EQ(text, "0th 1st 2nd 3rd 4th 11th 12th 13th 21st 22nd 23rd 101st 112th ");
}

TEST_F(UtilitiesTest, GameWideEventsReachTheirListenersAndMaskedLinesCostNothingWhileOff) {
    EventManager::FireTest("unheard", "");  // no listener: nothing to call
    std::vector<std::string> heard;
    EventManager::OnTest.Add(*this, [&](const std::string& a, const std::string& b) { heard.push_back(a + b); });
    EventManager::OnWorldUpdated.Add(*this, [&] { heard.emplace_back("world"); });
    EventManager::FireTest("a", "b");
    EventManager::FireWorldUpdated();
    EXPECT_EQ(heard, (std::vector<std::string>{"ab", "world"}));

    int built = 0;
    // The text comes from a function that runs only if the type is enabled, so the counter shows
    // whether any text was built.
    Log::Msg(LogTypes::General, [&] { return std::to_string(++built); });
    EXPECT_EQ(built, 0);
    Log::Enabled = LogTypes::General | LogTypes::AdController;
    Log::Msg(LogTypes::AdController, [&] { return std::to_string(++built); });
    Log::Msg(LogTypes::SessionManager, [&] { return std::to_string(++built); });
    // The mask belongs to the whole program, so it is put back for the tests that follow.
    Log::Enabled = LogTypes::None;
    EXPECT_EQ(built, 1);
}

TEST_F(UtilitiesTest, LuckAndIdentifiers) {
    std::vector<int> lucky;
    for (int tries = 0; tries < 30; ++tries) {
        // The answer depends on the number of tries alone, so the lucky ones form a fixed list.
        if (Utils::IsLucky(tries)) lucky.push_back(tries);
    }
    EXPECT_THAT(lucky, testing::ElementsAre(0, 2, 5, 9, 12, 17, 21, 24, 29));
    // The second list names values to leave out. Here nothing remains to choose from, and the call
    // still returns.
    EXPECT_EQ(Utils::RandomFromArray(lucky, lucky), 0);
    // Leaving out 1 and 3 makes the random choice certain.
    EXPECT_EQ(Utils::RandomFromArray(std::array{1, 2, 3}, {1, 3}), 2);

    const auto first = Utils::GetUniqueID();
    // Identifiers count downwards, one per call.
    EXPECT_EQ(Utils::GetUniqueID(), first - 1);
}

TEST_F(UtilitiesTest, ColoursConvert) {
    // Hue 360 is the same as 0. Lighten moves each channel part of the way to white: half of the
    // way from 0.5 is 0.75, or BF. A half channel, 127.5, rounds up to 80 in hex, short hex
    // doubles each digit, and 16744448 is FF8000.
    const std::pair<Color, const char*> cases[]{
        {ColorUtils::FromHSV(360, 1, 1), "FF0000"},          {ColorUtils::FromHSV(210, 1, 1), "0080FF"},
        {ColorUtils::FromHSV(300, 0, 0.2f), "333333"},       {ColorUtils::Lighten({0.5f, 0, 1}, 0.5f), "BF80FF"},
        {ColorUtils::Desaturate({0, 1, 0}, 1), "999999"},    {ColorUtils::FromHex("#f80"), "FF8800"},
        {ColorUtils::FromInt(16744448).ToColor(), "FF8000"},
    };
    for (const auto& [color, hex] : cases) EXPECT_EQ(ColorUtils::ToHex(Color32::From(color)), hex);
    // An amount above 1 stops at white, and alpha rises from 0.3 to 1 with the other channels.
    EXPECT_EQ(ColorUtils::Lighten({0.5f, 0.5f, 0.5f, 0.3f}, 1.5f), Color::white);
    EXPECT_EQ(ColorUtils::FromHex("nonsense"), Color::clear);
    // Hues come back from each of the six sectors, and grey has none.
    for (const float hue : {0.0f, 75.0f, 150.0f, 210.0f, 250.0f, 330.0f}) {
        const ColorUtils::HSV hsv = ColorUtils::ToHSV(ColorUtils::FromHSV(hue, 0.5f, 0.8f));
        EXPECT_NEAR(hsv.hue, hue, 0.01f);
        EXPECT_NEAR(hsv.saturation, 0.5f, 0.001f);
        EXPECT_NEAR(hsv.value, 0.8f, 0.001f);
    }
    EXPECT_EQ(ColorUtils::ToHSV({0.4f, 0.4f, 0.4f}).saturation, 0.0f);
}

TEST_F(UtilitiesTest, RaysMeetSpheresAheadOrAroundThem) {
    const Engine::Ray ray{Math::zero, Math::forward};
    // The near surface is hit: the centre at 5 less the radius of 2 gives 3.
    EXPECT_EQ(GeometryUtils::IntersectRaySphere(ray, {0, 0, 5}, 2)->distance, 3);
    // The ray starts inside this sphere, so the hit is at its origin.
    EXPECT_EQ(GeometryUtils::IntersectRaySphere(ray, {0, 0, -1}, 2)->distance, 0);
    // One sphere lies wholly behind the origin; the other is 3 to the side with a radius of only
    // 2.
    EXPECT_FALSE(GeometryUtils::IntersectRaySphere(ray, {0, 0, -5}, 2) ||
                 GeometryUtils::IntersectRaySphere(ray, {3, 0, 5}, 2));
    // The point lies behind the origin, yet the result is the distance to the endless line: 3 and
    // 4 across give 5. The distance to the origin would be greater.
    EXPECT_EQ(GeometryUtils::GetDistanceToRay({3, 4, -9}, ray), 5);
}

TEST_F(UtilitiesTest, ChangingAPivotLeavesTheRectangleWhereItIs) {
    // With a scale of 2, a correction worked out in unscaled units would miss and move the centre.
    const auto rect =
        Build(R"({"scale": 2, "RectTransform": {"size": [200, 100]}})").GetComponent<Engine::RectTransform>();
    const Vector3 centre = rect->WorldCenter();
    SetPivot(*rect, {0, 1});
    RunFrames();
    EXPECT_THAT(rect->WorldCenter(), IsNear(centre, 1e-3f));
}

TEST_F(UtilitiesTest, AComponentGoesOnlyAfterThoseThatNeedIt) {
    struct Follower final : Engine::Component, NeedsComponent<VessaTarget> {};
    Engine::SceneObject& ball = Build(R"({"name": "Ball", "VessaTarget": {}})");
    ball.AddComponent<Follower>();

    // Follower is the type to keep. It needs VessaTarget, so that one cannot go either, and an
    // error is logged.
    Utils::DestroyAllComponents<Follower>(ball, true);
    EXPECT_TRUE(TookError("Ball: Cannot destroy component 'VessaTarget'"));
    // With nothing to keep, Follower has to be destroyed before VessaTarget for both to go.
    Utils::DestroyAllComponents(ball, true);
    EXPECT_FALSE(ball.GetComponent<Engine::Component>());
}

TEST_F(UtilitiesTest, EveryNicknameComesOnceBeforeAnyRepeats) {
    const std::string first = NameGenerator::GetNextName();
    std::set<std::string> names{first};
    // 292 draws after the first make 293 different names. The next draw starts the same order
    // again.
    for (int i = 1; i < 293; ++i) names.insert(NameGenerator::GetNextName());
    EXPECT_EQ(names.size(), 293U);
    EXPECT_EQ(NameGenerator::GetNextName(), first);
}

TEST_F(UtilitiesTest, PlayerNamesAreTrimmedFilledInAndCutBetweenCharacters) {
    using namespace Vessa::GameCommon;
    // Blank names and these two placeholders are replaced by "Player" and five digits.
    for (const char* name : {"", "  ", "Guest", "Player"}) {
        EXPECT_THAT(CheckPlayerName(name), testing::MatchesRegex("Player[0-9]{5}"));
    }
    EXPECT_EQ(CheckPlayerName(" Ann Lee "), "Ann Lee");
    // This letter takes two bytes in UTF-8, and a cut through the middle of one would leave
    // invalid text.
    EXPECT_EQ(CheckPlayerName("ééééééééééééééééé"), "ééééééééééééééé");

    // Replaces a program-wide hook and keeps the old one for the end of the test. The signed-in
    // name fills in for an empty name only: "Kim" for the first call, "Ann" for the second.
    const auto before = std::exchange(signedInUserName, [] { return std::optional<std::string>("Kim"); });
    EXPECT_EQ(CheckPlayerName("") + CheckPlayerName("Ann"), "KimAnn");
    signedInUserName = before;
}

TEST_F(UtilitiesTest, TheLayerNumbersAgreeWithTheLayerTable) {
    using namespace Vessa::Layers;
    std::string names;
    for (const int layer : {Default, Obstacle, TerrainStatic, TerrainDynamic, Enemy, VessaSphere,
                            VessaSphereUITransition, VessaSphereUIFinal, VessaSphereGhost, UI3D, UI, UIMap,
                            UIBackground, UI3DGame, SeparatePhysics, SeparatePhysicsActor, Skybox, Skybox2}) {
        // Looks up each constant in the engine's table. The table's spelling can differ from the
        // constant's, as with UIMap and "UI_Map", so the expected text is written out in full.
        names += Engine::Layers::LayerToName(layer) + ",";
    }
    EXPECT_EQ(names,
              "Default,Obstacle,Terrain Static,Terrain Dynamic,Enemy,VessaSphere,VessaSphereUITransition,"
              "VessaSphereUIFinal,VessaSphereGhost,UI3D,UI,UI_Map,UI_Background,UI3DINGAME,SeparatePhysics,"
              "SeparatePhysicsActor,Skybox,Skybox2,");
}

TEST_F(UtilitiesTest, BallsAreRankedByProgressWithTheMissingAndTheLostFirst) {
    std::vector<const VessaTarget*> order{nullptr};
    // A NaN compares false with every number, so it needs a rule of its own or sorting would be
    // inconsistent. It ranks after null and before -1.
    for (const float progress : {std::nanf(""), -1.0f, 0.5f}) {
        const auto target = Build(R"({"VessaTarget": {}})").GetComponent<VessaTarget>();
        target->levelStartToFinishProgress = progress;
        order.push_back(target);
    }
    for (int x = 0; x < std::ssize(order); ++x) {
        for (int y = 0; y < std::ssize(order); ++y) {
            // The list is already in rank order, so the sign of x - y is the expected answer:
            // places 0 and 3 give -1, and equal places give 0. Trying each pair both ways also
            // proves that swapping the arguments flips the sign.
            EXPECT_EQ(VessaTarget::CompareStartToFinishProgress(order[x], order[y]), std::clamp(x - y, -1, 1));
        }
    }
}

TEST_F(UtilitiesTest, EveryBallModelButNoneHasAView) {
    using Vessa::VessaSphereDetails;
    EXPECT_FALSE(VessaSphereDetails::GetDetails(Vessa::VessaSphereModels::none));
    // Built from numbers, which ties each model's number to its view name: renumbering the models
    // would fail here.
    EXPECT_EQ(VessaSphereDetails::GetDetails(Vessa::VessaSphereModels{18})->viewType, "VisualSphereViewBling");
    EXPECT_EQ(VessaSphereDetails::GetDetails(Vessa::VessaSphereModels{82})->viewType,
              "VisualSphereViewW_Sphere_Western");
}
