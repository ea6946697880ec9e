#pragma once

// The timetable of an obstacle that repeats one motion for ever: a start delay, a move, a rest, then a move back or a
// jump back to the start of the move. It counts physics time and knows nothing of what moves.

#include <optional>

#include "gameplay/geometry/Curve.h"

namespace Engine {
class Fields;
}

namespace Vessa {

struct MovingSchedule {
    enum class LoopType { yoyo = 0, rewind = 1 };
    enum class ActionType { none = 0, delay = 1, move = 2, pause = 3 };
    using CurveType = LevelEditorShared::CurveType;

    /// Where a move has come to: linear progress, not clamped, and its direction.
    struct Progress {
        float t = 0.0f;
        int direction = 1;
    };

    /// Steps shorter than this freeze the schedule.
    static constexpr float shortestStep = 0.001f;  // s

    /// An owner lists these among its own: `schedule.Describe(fields)`.
    void Describe(Engine::Fields& fields);

    /// Back to the start, held still until `Start`. The owner then poses its object at `StartProgress`.
    void Reset();
    void Start() { isActive = true; }
    Progress StartProgress() const { return {startT, startDirection}; }
    /// One physics step at `now`. The progress of the move under way, if one is, with the direction that it had
    /// before this step ended it.
    std::optional<Progress> Step(float now, float step);

    /// A direction of 1 or more is forward.
    float Duration(int direction) const { return direction >= 1 ? forwardDuration : backwardsDuration; }
    float Pause(int direction) const { return direction >= 1 ? forwardPause : backwardsPause; }
    CurveType Curve(int direction) const { return direction >= 1 ? forwardCurve : backwardsCurve; }
    /// The eased share, 0..1, of a move in that direction.
    float Eased(float t, int direction) const;
    /// How far along its path a move's linear progress puts what travels it: eased, and from the far end on a
    /// backward move.
    float AlongPath(float t, int direction) const {
        return direction >= 1 ? Eased(t, direction) : 1.0f - Eased(t, direction);
    }

    float startDelay = 0.0f;  // s
    int startDirection = 1;
    float startT = 0.0f;  // share of the first move already done
    LoopType loopType = LoopType::yoyo;
    float forwardDuration = 1.0f;  // s
    CurveType forwardCurve = CurveType::Linear;
    float forwardPause = 0.0f;       // s
    float backwardsDuration = 1.0f;  // s
    CurveType backwardsCurve = CurveType::Linear;
    float backwardsPause = 0.0f;  // s

    bool isActive = false;
    ActionType action = ActionType::none;
    float actionStartTime = -1.0f;  // -1 until the first active step stamps it
    float actionDuration = 0.0f;
    int currentDirection = 1;
    float currentT = 0.0f;
    float currentStartT = 0.0f;

private:
    void BeginMove(float fromT);
    void EndMove();
};

}  // namespace Vessa
