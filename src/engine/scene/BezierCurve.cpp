/*
 * Measures the curve as a chain of straight chords and finds points by distance along it.
 * `Distances` keeps the running lengths, `GetPointAt` searches them for the chord that holds the
 * wanted distance, and `PointAtChord` evaluates the cubic at that fractional chord number.
 */
#include "engine/scene/BezierCurve.h"

namespace Engine {

REGISTER_COMPONENT(BezierCurve);

float BezierCurve::Length() const {
    return Distances().back();
}

Vector3 BezierCurve::GetPointAt(float t) const {
    if (points.size() < 2) return GetTransform().TransformPoint(points.empty() ? Math::zero : points.front().position);

    const std::vector<float>& table = Distances();
    const float distance = Math::Clamp01(t) * table.back();
    // Both ends stay out of the search, so `end - 1` is valid and the last chord is the fallback.
    // With a table of 0, 2, 5 and t = 0.5, the distance 2.5 finds the 5: chord 1, a sixth of the
    // way along.
    const auto end = std::lower_bound(table.begin() + 1, table.end() - 1, distance);
    const auto chord = static_cast<float>(end - table.begin() - 1);
    return PointAtChord(chord + Math::InverseLerp(*(end - 1), *end, distance));
}

Vector3 BezierCurve::PointAtChord(float chord) const {
    const float place = chord / static_cast<float>(ChordsPerSegment());
    // At the curve's end `place` equals the number of segments, so it is held to the last one,
    // where t becomes 1.
    const std::size_t segment = std::min(static_cast<std::size_t>(place), points.size() - 2);
    const float t = place - static_cast<float>(segment);
    const float s = 1.0f - t;

    const Point& from = points[segment];
    const Point& to = points[segment + 1];
    const Vector3 leaving = from.position + from.handleOut;
    const Vector3 arriving = to.position + to.handleIn.value_or(-to.handleOut);
    return GetTransform().TransformPoint(s * s * s * from.position + 3.0f * s * t * (s * leaving + t * arriving) +
                                         t * t * t * to.position);
}

const std::vector<float>& BezierCurve::Distances() const {
    const std::uint32_t version = GetTransform().Version();
    // Lengths are in world space, so a new transform version makes the table stale, just as
    // `SetDirty` does by emptying it.
    if (std::exchange(measuredVersion, version) == version && !distances.empty()) return distances;

    distances = {0.0f};
    // Zero or negative with fewer than two points: the table is then a lone 0, and so is `Length`.
    const int chordCount = (static_cast<int>(points.size()) - 1) * ChordsPerSegment();
    for (int chord = 0; chord < chordCount; ++chord) {
        const auto start = static_cast<float>(chord);
        distances.push_back(distances.back() + Math::distance(PointAtChord(start), PointAtChord(start + 1.0f)));
    }
    return distances;
}

}  // namespace Engine
