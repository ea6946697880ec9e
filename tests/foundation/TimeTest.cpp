/*
 * Tests game timers frame by frame and the functions that turn times into text. Timers advance
 * only when frames run, at 60 frames a second, so expected values follow from counting frames. A
 * timer is set in seconds and read in milliseconds, and both starting and stopping take effect at
 * a frame, which explains the odd frame counts.
 */
#include "foundation/game/GameCommon.h"
#include "foundation/math/Rounding.h"
#include "foundation/time/GameTimer.h"
#include "support/EngineTest.h"

using Engine::TimeSpan;
using TelvaneX::GameTimer;
namespace TimeUtils = TelvaneX::TimeUtils;

struct GameTimerTest : EngineTest {
    Engine::Ref<GameTimer> timer = GameTimer::Create("timer");
};

TEST_F(GameTimerTest, CountsWholeFramesOnItsOwnClock) {
    const auto unscaled = GameTimer::Create("unscaled");
    unscaled->useUnscaledTime = true;
    unscaled->StartTimer();
    timer->StartTimer();
    // The frame in which a timer starts adds nothing.
    RunFrames();
    EXPECT_EQ(timer->GetTime(), 0);

    TimeUtils::SetTimeScale(0.5f);
    RunFrames(59);
    int stops = 0;
    timer->StopTimer({*this, [&] { ++stops; }});
    // The stop takes effect in the first of these frames, which still counts: 59 + 1 frames at
    // half speed make 500 ms. The unscaled timer gets 59 + 61 = 120 frames, or 2000 ms.
    RunFrames(61);
    EXPECT_EQ(timer->GetTime(), 500);
    EXPECT_EQ(unscaled->GetTime(), 2000);
    EXPECT_EQ(stops, 1);

    // Digits beyond the unit shown are cut off: 65.4321 s gives 65432 ms and the text 01:05.43.
    timer->SetTime(65.4321f);
    EXPECT_EQ(timer->GetTime(), 65432);
    EXPECT_EQ(timer->ToString(), "01:05.43");
}

TEST_F(GameTimerTest, StopsAtItsLimitUntilRestarted) {
    timer->SetTime(3599.5f);
    timer->StartTimer();
    RunSeconds(1);
    EXPECT_EQ(timer->GetTime(3), GameTimer::gameTimeLimit);
    // Starting again does not leave the limit; only a restart does.
    timer->StartTimer();
    RunFrames();
    EXPECT_EQ(timer->State(), GameTimer::TimerState::hitlimit);
    timer->RestartTimer();
    // The first frame adds nothing, so 30 of the 31 count: 30 / 60 s = 500 ms.
    RunFrames(31);
    EXPECT_EQ(timer->GetTime(), 500);
}

TEST_F(GameTimerTest, AnAlertFiresOnceAndMayArmTheNext) {
    std::vector<float> alerts;
    const auto record = [&](float time) { alerts.push_back(time); };
    timer->SetAlert(0.51f, {*this, [&](float time) {
                                record(time);
                                // Set from inside the running callback, so the timer must not
                                // clear its alert after the call or this one would be lost. The
                                // callback gets the time that was asked for, not the later frame
                                // time.
                                timer->SetAlert(1, {*this, record});
                            }});
    timer->StartTimer();
    RunSeconds(2);
    EXPECT_THAT(alerts, testing::ElementsAre(0.51f, 1));
}

TEST_F(GameTimerTest, StoredDatesKeepTheirKindOutOfTheArithmetic) {
    // The stored number holds the date's kind beside its ticks, so the kind must be taken out
    // before subtracting. A date 90 seconds ahead has 90 remaining and -90 passed.
    const auto stored = TimeUtils::ToBinary(TimeUtils::CurrentTime() + TimeSpan::FromSeconds(90));
    EXPECT_EQ(TimeUtils::GetRemainingTimeInSeconds(stored), 90);
    EXPECT_EQ(TimeUtils::GetPassedTimeInSeconds(stored), -90);
}

TEST(TimeTextTest, Formats) {
    using namespace Vessa::GameCommon;
    // Without hours, 3725.5 s shows 02:05 and the hour is dropped, not turned into 62 minutes.
    // 1.29f lies just below 1.29, so plain truncation would give 28. Spans change units with size:
    // days and hours from 24 hours, hours and minutes from 60 minutes, then minutes and seconds,
    // so "01:30" is 90 minutes and "01:15" is 75 seconds.
    const std::pair<std::string, const char*> cases[]{
        {TimeUtils::GetTimeString(3725.5f, false, true, true), "02:05.50"},
        {TimeUtils::GetTimeString(3725.5f, true, true, true), "1:02:05.50"},
        {TimeUtils::GetTimeString(65, false, false, false), "1:05"},
        {TimeUtils::GetHundreds(1.29f), "29"},
        {TimeUtils::ToString(TimeSpan::FromHours(30)), "1d 6h"},
        {TimeUtils::ToString(TimeSpan::FromHours(24)), "1d 0h"},
        {TimeUtils::ToString(TimeSpan::FromMinutes(90)), "01:30"},
        {TimeUtils::ToString(TimeSpan::FromMinutes(60)), "01:00"},
        {TimeUtils::ToString(TimeSpan::FromSeconds(75)), "01:15"},
        {TimeUtils::ToString(TimeSpan::FromSeconds(-1)), ""},
        {FormatGameTime(65432, false, 70), "1:05<size=70%>.432</size>"},
        {FormatGameTime(0, true, 60), "0:00<size=60%>.000</size>"},
        {FormatGameTime(0, false, 60), "--:--"},
        {FormatTime(59.5f, false, false), "59"},
        {FormatTime(59.5f, false, true), "0:59"},
        {FormatTime(3661, false, false), "1:01:01"},
        {FormatTime(0, true, true), ""},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
    // Halves go to the even digit: 0.25 becomes 0.2 and 0.75 becomes 0.8. 0.35f is slightly less
    // than 0.35 and goes down.
    EXPECT_EQ(TelvaneX::Round_(Vector3(0.25f, 0.75f, 0.35f), 1), Vector3(0.2f, 0.8f, 0.3f));
}
