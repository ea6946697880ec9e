/*
 * Checks how events, actions, routines and asynchronous loads behave when handlers fail, are
 * removed or lose their owner. Listener writes what it hears into a string, so one comparison
 * shows both which calls came and in what order. Frames are run by hand, which makes waits exact.
 */
#include "engine/assets/AssetRequest.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

using CallbackTest = EngineTest;

// Holds the string by reference, so the string must outlive it and can still be read after the
// listener is gone.
struct Listener : Owner {
    explicit Listener(std::string& heard) : heard(heard) {}

    void Hear(int number) { heard += std::to_string(number); }

    Task<int> Count(int frames) {
        co_await Frames(frames);
        // The third count fails after its wait, and the exception surfaces in CountUp where it
        // awaits the result.
        if (frames > 2) throw std::runtime_error("too many");
        co_return frames;
    }

    Routine CountUp() {
        Hear(0);
        for (int frames = 1;; ++frames) Hear(co_await Count(frames));
    }

    Routine Sleep() {
        co_await Seconds(1.0f);
        Hear(1);
    }

    std::string& heard;
};

}  // namespace

TEST_F(CallbackTest, AnEventWalksASnapshotAndRemovesTheLatestRegistration) {
    std::string heard;
    Listener listener(heard);
    Event<int> event;
    event.Add(listener, &Listener::Hear);
    event.Add(*this, [&](int) {
        heard += '-';
        event.Remove(listener, &Listener::Hear);
    });
    event.Add(listener, &Listener::Hear);
    event(1);
    event(2);
    event(3);
    // The first call gives "1-1": the last registration is removed midway but still runs from the
    // snapshot. The second gives "2-" and removes the other one, leaving "-" for the third.
    EXPECT_EQ(heard, "1-12--");
}

TEST_F(CallbackTest, AFailingHandlerDoesNotStopTheOthers) {
    std::string heard;
    Listener listener(heard);
    Event<int> event;
    event.Add(*this, [](int) { Ref<Listener>()->Hear(0); });
    event.Add(listener, &Listener::Hear);
    event(1);
    EXPECT_EQ(heard, "1");
    EXPECT_TRUE(TookError("empty handle to Listener"));
}

TEST_F(CallbackTest, RoutinesStartAtOnceAwaitEachOtherAndPassFailuresUp) {
    std::string heard;
    Listener listener(heard);
    const RoutineHandle routine = StartRoutine(listener, listener.CountUp());
    EXPECT_EQ(heard, "0");
    // One frame for the first count and two for the second.
    RunFrames(3);
    EXPECT_EQ(heard, "012");
    RunFrames(3);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_TRUE(TookError("too many"));
}

TEST_F(CallbackTest, ScaledWaitsStandStillWhileTheGameIsPaused) {
    std::string heard;
    Listener listener(heard);
    StartRoutine(listener, listener.Sleep());
    Time::SetTimeScale(0.0f);
    RunSeconds(2.0f);
    Time::SetTimeScale(1.0f);
    // A second is 60 frames, so the wait must end on the last of them, with nothing counted during
    // the pause.
    RunFrames(59);
    EXPECT_EQ(heard, "");
    RunFrames(1);
    EXPECT_EQ(heard, "1");
}

TEST_F(CallbackTest, EverythingKeptIsDroppedWithItsOwner) {
    std::string heard;
    auto listener = std::make_unique<Listener>(heard);
    Event<int> event;
    event.Add(*listener, &Listener::Hear);
    const Action<int> action{*listener, &Listener::Hear};
    StartRoutine(*listener, listener->Sleep());
    // The handler reaches through the pointer that is reset below, so it must not run once its
    // owner is gone.
    Assets::LoadAsync<Template>("Nowhere").OnCompleted({*listener, [&](const Asset<Template>&) { listener->Hear(2); }});

    listener.reset();
    event(1);
    action(1);
    RunSeconds(2.0f);
    EXPECT_EQ(heard, "");
}

TEST_F(CallbackTest, EachLiveOwnerCountsOnceWhicheverWayItEnds) {
    struct EndsEarly : Owner {
        void End() { EndLifetime(); }
    };
    // The fixture is an owner as well, so only differences from this count mean anything.
    const auto before = Lifetime::LiveCount();
    {
        const EndsEarly first;
        auto second = std::make_unique<EndsEarly>();
        const EndsEarly copy(*second);
        EXPECT_EQ(Lifetime::LiveCount(), before + 3);
        second->End();
        EXPECT_EQ(Lifetime::LiveCount(), before + 2);
        // Already ended by hand, it must not be subtracted again when destroyed.
        second.reset();
        EXPECT_EQ(Lifetime::LiveCount(), before + 2);
    }
    EXPECT_EQ(Lifetime::LiveCount(), before);
}
