#pragma once

#include <functional>
#include <list>
#include <memory>
#include <optional>

#include "engine/animation/Ease.h"
#include "engine/animation/LoopType.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"

namespace Engine {

/// The steps behind a `Tween`, laid out in time, and the clock that plays them.
class Timeline {
public:
    /// Blends a value of up to four numbers or, with `call`, marks a moment.
    struct Step {
        float start = 0;  // s
        float seconds = 0;
        Ease ease = Ease::Linear;
        std::function<Vector4()> read;
        std::function<void(Vector4)> write;
        std::function<void()> call;
        std::optional<Vector4> from;  // read when the step first starts, unless given
        Vector4 to;
        bool relative = false;
        bool shortestTurn = false;  // the numbers are angles in degrees

        enum class Phase { Waiting, Running, Done } phase = Phase::Waiting;
        std::optional<Vector4> change;  // from start to end, once known
    };

    /// A timeline that `AdvanceAll` plays until it ends, is killed or loses its owner.
    static std::shared_ptr<Timeline> Start(const Owner& owner);
    static void AdvanceAll(float scaledSeconds, float unscaledSeconds);
    static void KillAll(const Owner& owner);
    static void Clear();

    /// Puts the step after everything so far, or where `nextStart` says.
    void Add(Step step);
    Step& LastStep();
    void JoinLastStep();
    void Seek(float seconds);
    void Finish();
    void Kill();

    [[nodiscard]] bool IsAlive() const { return !killed && owner.IsAlive(); }
    [[nodiscard]] bool IsComplete() const { return complete; }
    [[nodiscard]] float Duration() const;
    [[nodiscard]] float Elapsed() const { return elapsed > 0 ? elapsed : 0; }
    void SetDelay(float seconds);
    void Rewind();

    std::optional<float> nextStart;
    int loops = 1;  // negative: without end
    LoopType loopType = LoopType::Restart;
    bool scaledTime = false;
    bool keepAlive = false;
    bool paused = false;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onLoop;
    std::function<void()> onComplete;

private:
    enum class Calls { Fire, Skip };

    [[nodiscard]] bool IsAtEnd() const { return elapsed >= Duration(); }
    void Advance(float seconds);
    // These return false when a callback killed or moved the timeline, which ends the walk.
    bool MoveTo(float seconds, Calls calls);
    bool PlayCycleTo(float position, Calls calls);
    bool PlayForward(float position, Calls calls);
    bool PlayBackward(float position);
    bool Apply(Step& step, float position);
    bool Invoke(const std::function<void()>& callback);

    Lifetime owner;
    std::list<Step> steps;  // by start time; a list, since a callback may add to it
    Step* lastStep = nullptr;
    float length = 0;  // s, of one cycle
    float delay = 0;
    float elapsed = 0;  // negative during the delay
    int cycle = 0;
    int interruptions = 0;
    bool started = false;
    bool complete = false;
    bool killed = false;
};

}  // namespace Engine
