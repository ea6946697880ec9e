#pragma once

// Carries out the built-in statements of a course: lays its road, and puts things on it.

#include <deque>

#include "gameplay/authoring/courses/Arguments.h"
#include "gameplay/authoring/courses/LinePlan.h"

namespace Vessa::Courses {

/// One run of a statement.
struct Call {
    Arguments arguments;
    Origin origin;
    float side;  // -1 in a mirror
};

class CourseLayout {
public:
    /// How far the laying has come.
    struct Mark {
        const Track* track;
        float distance;
    };

    explicit CourseLayout(CoursePlan& plan);

    static bool IsBuiltIn(std::string_view name);
    void Run(std::string_view name, Call& call);

    /// Gives a statement the setup and the tag of the open branch, where it has none of its own.
    Origin Inherit(Origin origin) const;

    Mark Here() const;
    /// Makes what was laid since the mark, if anything, the stretch that things are placed on.
    void StretchFrom(Mark mark);
    /// `span`, `width`, `slope`, `bank` or `heading`.
    std::optional<double> Measure(std::string_view name, float side) const;

    /// Leads the road back to the seam and completes the plan.
    void Finish(const Origin& origin);

private:
    using Handler = void (CourseLayout::*)(Call&);

    enum class Frame { Surface, Road, Level };

    struct OpenTrack {
        Track* track;
        Origin origin{};
        float stretchStart = 0.0f;
        float stretchLength = 0.0f;
    };

    /// Waits for the end of the course, since it may stand on road that is not laid yet.
    struct Placement {
        PlannedItem item;
        const Track* track;
        float distance;
        Vector2 offset;
        bool fromLine;
        Quaternion rotation = Math::identity;
        Frame frame = Frame::Surface;
    };

    static Handler FindHandler(std::string_view name);

    void Lay(const Paving& paving, Call& call);
    void Link(Call& call);
    void Step(Call& call);
    void Branch(Call& call);
    void EndBranch(Call& call);
    void SetLook(Call& call);
    void SetSeam(Call& call);
    void Put(Call& call);
    void Coins(Call& call);
    void HoldLine(Call& call);
    void SetSpeed(Call& call);
    void Wait(Call& call);

    void Begin(float width);
    void ReturnToSeam(const Origin& origin);
    void ClearCoinsAroundPickups();
    void Place(Placement& placement);
    PieceStyle TakeStyle(const Paving& paving, Call& call) const;
    LinePlan::Range TakeRange(Call& call) const;
    float TakeDistance(Call& call, std::string_view name, float fallback) const;
    Track& Current() const { return *open.back().track; }
    float Span() const { return open.back().stretchLength; }

    CoursePlan& plan;
    std::deque<Track> tracks;     // the first is the main one
    std::vector<OpenTrack> open;  // the main track, and the branches being laid
    std::vector<Placement> placements;
    LinePlan line;
    std::string look = "Normal";
    float seamWidth = 0.0f;
};

}  // namespace Vessa::Courses
