#pragma once

// What the motifs of a course say about how to drive it, and the driving line that follows from that.

#include "gameplay/authoring/courses/Track.h"

namespace Vessa::Courses {

class LinePlan {
public:
    /// Some distances along the main track, in one setup or in all.
    struct Range {
        float from;
        float to;
        LevelSetup setup;

        bool AppliesTo(LevelSetup active) const { return setup == LevelSetup::Default || setup == active; }
        bool Covers(float distance) const;
    };

    void Hold(Range range, Vector2 offset) { holds.push_back({range, offset}); }
    void SetSpeed(Range range, float speed) { speeds.push_back({range, speed}); }
    void AddWait(Range range) { waits.push_back(range); }

    /// How far to the right of the track's middle, and above it, the line runs.
    Vector2 OffsetAt(const Track& track, float distance, LevelSetup setup) const;
    DrivingLine::Points Trace(const Track& track, LevelSetup setup) const;

private:
    struct HeldOffset {
        Range range;
        Vector2 offset;
    };
    struct Speed {
        Range range;
        float speed;
    };

    Vector2 HeldOffsetAt(float distance, LevelSetup setup) const;

    std::vector<HeldOffset> holds;
    std::vector<Speed> speeds;
    std::vector<Range> waits;
};

}  // namespace Vessa::Courses
