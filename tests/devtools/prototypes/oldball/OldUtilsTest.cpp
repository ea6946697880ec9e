/*
 * Checks the old helper functions and the touch handler that uses the same touch types. The plain
 * tests cover rounding, device shapes, colours, time spans and box alignment, which need no
 * engine. The fixture tests need one for log lines, scene layers, fed fingers and the screen's
 * density. Malformed text is answered in several ways, by an exception, an empty result or a
 * neutral value with a warning, and the tests pin down which helper does which.
 */
#include "devtools/prototypes/oldball/BallTouchHandler.h"
#include "devtools/prototypes/oldball/OldUtils.h"
#include "engine/core/Format.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "foundation/device/UtilsOld.h"
#include "support/EngineTest.h"

namespace {

using namespace UtilsOld;

TEST(OldUtils, RoundsHalvesToEvenAndZecimalsToTwentieths) {
    struct Case {
        float number;
        int decimals;
        float rounded;
    };
    for (const Case& c : {Case{2.5f, 0, 2},
                          {3.5f, 0, 4},
                          {-2.5f, 0, -2},
                          {-3.5f, 0, -4},
                          {1.26f, 1, 1.3f},
                          {-1.24f, 1, -1.2f},
                          // Single precision: 2.675 x 100 is exactly 267.5, an odd whole and a half.
                          {2.675f, 2, 2.68f},
                          {-2.675f, 2, -2.68f}}) {
        EXPECT_FLOAT_EQ(RoundFloat(c.number, c.decimals), c.rounded) << c.number << " to " << c.decimals;
    }
    // The second argument times ten is the scale: 1.26 x 20 = 25.2 rounds to 25, and 25 / 20 =
    // 1.25. With 5 the scale is 50, so the steps are fiftieths.
    EXPECT_FLOAT_EQ(roundZecimals(1.26f, 2), 1.25f);
    EXPECT_FLOAT_EQ(roundZecimals(0.03f, 5), 0.04f) << "0.03 x 50 is 1.5 in single precision";
    EXPECT_EQ(roundZecimals(Vector3(1.26f, 0.02f, -0.3f), 2), Vector3(1.25f, 0, -0.3f));
}

TEST(OldUtils, TellsTheDeviceByTheScreensShape) {
    struct Case {
        int width, height;
        std::string_view type;
    };
    // The ratio of the sides decides: 16:9, 4:3 and 3:2 are known, 1.6 is not. 1136 x 640 is 1.775
    // and not quite 16:9, so the match allows a small difference.
    for (const Case& c : {Case{1920, 1080, kIphone5},
                          {2048, 1536, kIpad},
                          {960, 640, kIphone},
                          {1600, 1000, kUnknown},
                          {1136, 640, kIphone5}}) {
        EXPECT_EQ(getDeviceType(c.width, c.height), c.type) << c.width << " x " << c.height;
    }
}

TEST(OldUtils, WritesAndReadsColoursAndVectors) {
    EXPECT_EQ(ColorToHex({255, 128, 0, 255}), "FF8000");
    EXPECT_EQ(HexToColor("FF8000"), (Color32{255, 128, 0, 255}));
    EXPECT_THROW(HexToColor("FF80"), std::invalid_argument);
    const Color32 colour{12, 200, 7, 30};
    // The alpha of 30 is lost on the way, and the colour comes back opaque.
    EXPECT_EQ(IntToColor(ColorToInt(colour)), (Color32{12, 200, 7, 255}));
    EXPECT_EQ(ColorFromHSV(120, 1, 1, 0.5f), (Color{0, 1, 0, 0.5f}));
    // Each channel moves half of its way to 1, so 0.5 becomes 0.75 and a full blue stays.
    EXPECT_EQ(lightenColor({0.5f, 0.5f, 1.0f, 1.0f}, 0.5f), (Color{0.75f, 0.75f, 1.0f, 1.0f}));

    EXPECT_EQ(Vector3ToString({1.234f, -2, 3}, 2), "1.23;-2.00;3.00");
    EXPECT_EQ(StringToVector3("1.5;-2;3"), Vector3(1.5f, -2, 3));
}

TEST(OldUtils, TimeSpansGoToTextAndBack) {
    using Engine::TimeSpan;
    const TimeSpan whole{TimeSpan::ticksPerDay + 2 * TimeSpan::ticksPerHour + 3 * TimeSpan::ticksPerMinute +
                         4 * TimeSpan::ticksPerSecond};
    // A millisecond is 10'000 ticks.
    const TimeSpan withMilliseconds{whole.ticks + 567 * 10'000};
    // The fields are days, hours, minutes and seconds; milliseconds follow only when there are
    // some.
    EXPECT_EQ(EncodeTimeSpan(whole), "1,2,3,4");
    EXPECT_EQ(EncodeTimeSpan(withMilliseconds), "1,2,3,4,567");
    EXPECT_EQ(DecodeTimeSpan("1,2,3,4"), whole);
    EXPECT_EQ(DecodeTimeSpan("1,2,3,4,567"), withMilliseconds);
    EXPECT_EQ(DecodeTimeSpan("0,25,0,0"), (TimeSpan{25 * TimeSpan::ticksPerHour})) << "hours carry over";
    // A wrong number of fields gives no value, while a field that is no number throws.
    EXPECT_EQ(DecodeTimeSpan("1,2,3"), std::nullopt);
    EXPECT_THROW(DecodeTimeSpan("1,x,3,4"), std::invalid_argument);

    // The entry put in beforehand must be gone afterwards, since decoding replaces the list and
    // doesn't add to it.
    std::vector<TimeSpan> list{TimeSpan{5}};
    EXPECT_FALSE(DecodeTimeSpanList("1,2,3,4;;9;0,0,0,1", list, ';'));
    EXPECT_EQ(list, (std::vector{whole, TimeSpan{TimeSpan::ticksPerSecond}})) << "the good parts are kept";
    EXPECT_EQ(EncodeTimeSpanList(list, ';'), "1,2,3,4;0,0,0,1");

    const SplitTime split = GetSplitedTime(125.456f);
    EXPECT_EQ(split.minutes, 2);
    EXPECT_EQ(split.seconds, 5);
    // 0.456 s is rounded to 46 hundredths, not cut to 45.
    EXPECT_EQ(split.hundreds, 46);
}

TEST(OldUtils, BoxesTurnOnTheGridAndAlign) {
    // A 1 x 2 x 1 box turned a quarter about x lies 1 x 1 x 2, and moves half a metre to stay on the grid.
    const auto turned = Rotate90Bounds(Engine::Bounds::Around({0.5f, 1, 0.5f}, {1, 2, 1}), {90, 0, 0});
    EXPECT_THAT(turned.Size(), IsNear(Vector3(1, 1, 2), 1e-4f));
    // Turned about its own centre, the box would span y 0.5 to 1.5 and z -0.5 to 1.5. The shift
    // puts its sides on whole numbers, y 1 to 2 and z 0 to 2.
    EXPECT_THAT(turned.Center(), IsNear(Vector3(0.5f, 1.5f, 1), 1e-4f));

    const auto box = Engine::Bounds::Around({0, 0, 0}, {2, 2, 2});
    const auto wall = Engine::Bounds::Around({10, 5, 0}, {4, 4, 4});
    // The wall spans x 8 to 12 and the box reaches 1 from its centre: outside the left side is 8 -
    // 1 = 7, inside it 8 + 1 = 9. The other two axes keep the box's own position.
    EXPECT_EQ(GetPositionAlignXLeftOut(box, wall), Vector3(7, 0, 0));
    EXPECT_EQ(GetPositionAlignXLeftIn(box, wall), Vector3(9, 0, 0));
    EXPECT_EQ(GetPositionAlignYRightOut(box, wall), Vector3(0, 8, 0));
    EXPECT_EQ(GetPositionAlignZCenter(box, wall), Vector3(0, 0, 0));
    // The last vector has length 2, which must not scale the distance.
    EXPECT_FLOAT_EQ(DistanceToRay({0, 3, 0}, {0, 0, -1}, {0, 0, 2}), 3.0f);
}

struct OldUtilsEngineTest : EngineTest {};

TEST_F(OldUtilsEngineTest, ATextOfTheWrongShapeGivesTheNeutralValueAndALine) {
    EXPECT_EQ(StringToVector3("1;2"), Math::zero);
    EXPECT_TRUE(TookWarning("StringToVector3 Failed:1;2"));
    EXPECT_EQ(StringToQuaternion("1;2;3"), Math::identity);
    EXPECT_TRUE(TookWarning("StringToQuaternion Failed:1;2;3"));
}

TEST_F(OldUtilsEngineTest, LayersOfAMaskAndOfATree) {
    Engine::SceneObject& parent = Build(R"({ "layer": 3, "children": [{ "name": "Child", "layer": 5 }] })");
    EXPECT_TRUE(IsInLayerMask(parent, Engine::LayerMask::Of(3)));
    EXPECT_FALSE(IsInLayerMask(parent, Engine::LayerMask::Of(5)));
    // The call stops at a parent that already has the layer and never reaches its children.
    ChangeLayerRecursive(&parent, 3);  // already there: the child keeps its own
    EXPECT_EQ(parent.GetTransform().Child(0).Object().Layer(), 5);
    ChangeLayerRecursive(&parent, 31);
    EXPECT_EQ(parent.GetTransform().Child(0).Object().Layer(), 31);
    EXPECT_FALSE(IsInLayerMask(parent, Engine::LayerMask::Everything())) << "layer 31 is the sign bit";
}

TEST_F(OldUtilsEngineTest, TheTouchHandlerKeepsTheLast21SamplesAndSeesLongPressesAsNoTaps) {
    auto& handler = *Build(R"({ "BallTouchHandler": {} })").GetComponent<Vessa::OldBall::BallTouchHandler>();
    std::vector<Vector3> ends;
    Vessa::OldBall::BallTouchHandler::OneTouchEndEvent().Add(*this, [&](Vector3 at) { ends.push_back(at); });
    Engine::Input::Feed::FingerDown(0, {100, 100});
    RunFrames();
    EXPECT_TRUE(handler.ShortTapPossible());
    for (int i = 1; i < 30; ++i) {
        // The whole drag is under 3 pixels, so only the time held can rule out a tap.
        Engine::Input::Feed::FingerMove(0, {100, 100 + static_cast<float>(i) * 0.1f});
        RunFrames();
    }
    EXPECT_FALSE(handler.ShortTapPossible()) << "held for half a second";
    // The press and 29 moves make more samples than are kept, so the oldest have dropped out.
    EXPECT_EQ(handler.LastTouches().size(), 21u);
    Engine::Input::Feed::FingerUp(0);
    RunFrames();
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(handler.LastTouches().back().phase, TouchState::touchEnd);
    // The press itself is no longer in the list, so later samples have to carry its start point.
    EXPECT_EQ(handler.LastTouches().back().startPoint, Vector2(100, 100));
    EXPECT_FALSE(handler.IsScreenTouched());
}

TEST_F(OldUtilsEngineTest, TheFirstFingerKeepsSteeringWhenASecondComesDown) {
    Build(R"({ "BallTouchHandler": {} })");
    using Handler = Vessa::OldBall::BallTouchHandler;
    std::vector<std::string> events;
    const auto note = [&](const char* what) {
        // The trailing auto... swallows whatever else an event passes, so one recorder fits both
        // the one-finger and the two-finger events.
        return [&events, what](Vector3 at, auto...) { events.push_back(fmt::format("{} {}", what, at.y)); };
    };
    Handler::OneTouchBeginEvent().Add(*this, note("begin"));
    Handler::OneTouchMoveEvent().Add(*this, note("move"));
    Handler::OneTouchEndEvent().Add(*this, note("end"));
    Handler::TwoTouchBeginEvent().Add(*this, note("two"));
    Handler::TwoTouchEndEvent().Add(*this, note("two end"));
    using Engine::Input::Feed::FingerDown, Engine::Input::Feed::FingerMove, Engine::Input::Feed::FingerUp;

    FingerDown(1, {100, 100});
    RunFrames();
    FingerDown(2, {300, 500});
    FingerMove(1, {100, 120});
    RunFrames();
    FingerMove(1, {100, 140});
    FingerMove(2, {300, 520});
    RunFrames();
    FingerUp(1);
    RunFrames();
    FingerMove(2, {300, 540});  // left behind: it never counts
    RunFrames();
    FingerUp(2);
    RunFrames(2);
    // The second finger raises no event at all, neither beside the first nor alone after it, and
    // the end reports the first finger's last place.
    EXPECT_THAT(events, testing::ElementsAre("begin 100", "move 120", "move 140", "end 140"));

    events.clear();
    FingerDown(3, {50, 60});
    RunFrames();
    EXPECT_THAT(events, testing::ElementsAre("begin 60")) << "a finger on an empty screen steers again";
}

// Starts the engine for the density tests, which change a screen setting that must not outlast a
// restart.
class ScreenDensityTest : public EngineTest {};

TEST_F(ScreenDensityTest, ADensityThatTestsSetCorrectsSwipesAsTheReferencePhonesUntilTheEngineStartsAgain) {
    Engine::Screen::SetSize({375, 750});
    EXPECT_EQ(Engine::Screen::Dpi(), 0.0f) << "a desktop window does not say";
    EXPECT_FALSE(isDPIAvailable());
    // Without a known density the helper assumes 160.
    EXPECT_FLOAT_EQ(GetDPI(), 160.0f);
    EXPECT_FLOAT_EQ(GetScreenTouchMultiplier(), 1.0f) << "by the height alone";

    struct Case {
        float dpi;
        bool believed;
        float multiplier, touchLimit;
    };
    // The reference phone itself; a tablet of the same pixels at half the density, whose screen is twice as tall;
    // densities no screen has.
    for (const Case& c : {Case{326, true, 1.0f, 150.0f},
                          {163, true, 2.0f, 150.0f / 1.66f},
                          {50, false, 1.0f, 1000.0f},
                          {-3, false, 1.0f, 1000.0f}}) {
        Engine::Screen::SetDpi(c.dpi);
        EXPECT_EQ(isDPIAvailable(), c.believed) << c.dpi;
        // Half the reference density makes the same pixels twice as long: 326 / 163 = 2. A density
        // that isn't believed leaves the height to decide, which gives 1 here.
        EXPECT_FLOAT_EQ(GetScreenTouchMultiplier(), c.multiplier) << c.dpi;
        EXPECT_NEAR(GetScreenTouchLimit(true, 60.0f), c.touchLimit, 0.01f) << c.dpi;
    }
    EXPECT_EQ(Engine::Screen::Dpi(), 0.0f) << "below zero is unknown";

    Engine::Screen::SetDpi(326);
    Restart();
    EXPECT_EQ(Engine::Screen::Dpi(), 0.0f);
}

}  // namespace
