/*
 * Finds points on a sampled path near a position and works out the direction of travel there. A
 * search has two passes: Scan samples the path coarsely to bound the stretch within the radius,
 * then ClosestIn measures the points of a stretch one by one. Distances are compared squared,
 * which saves the roots. The index -1 stands for no point throughout.
 */
#include "gameplay/level/PointsPath.h"

namespace Vessa {
namespace {

constexpr int noPoint = -1;

enum class Filter { AnyPoint, Grounded };

/// The stretch of a path that comes near a position, both ends included.
struct Stretch {
    int first;
    int last;
};

int CountOf(const PointsPath& path) {
    return static_cast<int>(path.points.size());
}

bool Passes(const PointsPath& path, int index, Filter filter) {
    return filter == Filter::AnyPoint || path.isOnGround.at(static_cast<std::size_t>(index));
}

/// Looks at points half a radius apart, and at the last.
Stretch Scan(const PointsPath& path, const Vector3& position, Filter filter) {
    const int count = CountOf(path);
    const float radius = path.calculationRadius;
    // Starts out inverted, with first above last, so when no sample is near enough ClosestIn's
    // loop never runs and the search gives -1.
    Stretch stretch{count, noPoint};
    const auto visit = [&](int index) {
        if (path.GetSqrDistance(index, position) >= radius * radius || !Passes(path, index, filter)) return;
        stretch = {std::min(stretch.first, index), std::max(stretch.last, index)};
    };
    if (count == 0) return stretch;

    // With a radius of 50 and points 5 apart the stride is 25 / 5 = 5. Twelve points are then
    // sampled at 0, 5 and 10, and the last, 11, needs its own visit.
    const int stride =
        path.pointsStep > 0.0f ? std::clamp(Math::RoundToInt(radius * 0.5f / path.pointsStep), 1, count) : 1;
    for (int index = 0; index < count; index += stride) visit(index);
    visit(count - 1);
    return stretch;
}

int ClosestIn(const PointsPath& path, Stretch stretch, const Vector3& position, Filter filter) {
    int closest = noPoint;
    float least = INFINITY;
    for (int index = stretch.first; index <= stretch.last; ++index) {
        const float distance = path.GetSqrDistance(index, position);
        // The strict comparison keeps the lower index when two points are equally near.
        if (distance < least && Passes(path, index, filter)) {
            least = distance;
            closest = index;
        }
    }
    return closest;
}

int IndexOfLeast(const std::vector<Vector3>& points, float (*measure)(const Vector3&)) {
    return points.empty() ? noPoint : static_cast<int>(std::ranges::min_element(points, {}, measure) - points.begin());
}

}  // namespace

void PointsPath::Describe(Engine::Fields& fields) {
    fields("points", points)("isOnGround", isOnGround)("length", length);
    fields("pointsStep", pointsStep)("calculationRadius", calculationRadius);
}

int PointsPath::GetClosestPointIndex(const Vector3& position) const {
    const auto [first, last] = Scan(*this, position, Filter::AnyPoint);
    return ClosestIn(*this, {first, last - 1}, position, Filter::AnyPoint);
}

int PointsPath::GetNextGroundedPointIndex(const Vector3& position) const {
    // The walk forward is not bound by the radius and may run to the end of the path.
    for (int index = GetClosestPointIndex(position); index != noPoint && index < CountOf(*this); ++index) {
        if (Passes(*this, index, Filter::Grounded)) return index;
    }
    return noPoint;
}

int PointsPath::GetClosestGroundedPointIndex(const Vector3& position) const {
    return ClosestIn(*this, Scan(*this, position, Filter::Grounded), position, Filter::Grounded);
}

int PointsPath::GetLowestPointIndex() const {
    return IndexOfLeast(points, [](const Vector3& point) { return point.y; });
}

int PointsPath::GetFurthestOnZPointIndex() const {
    // Negating z lets the search for the least value find the greatest z.
    return IndexOfLeast(points, [](const Vector3& point) { return -point.z; });
}

Vector3 PointsPath::GetDirection(int pointIndex, const Vector3& position) const {
    const int count = CountOf(*this);
    if (count < 2) return Math::zero;
    const auto point = [this](int index) { return points.at(static_cast<std::size_t>(index)); };
    const auto segment = [&](int index) { return point(index + 1) - point(index); };
    // Near either end the point's own segment is used unblended. Of ten points these are 0, 1, 8
    // and 9, and 9 takes segment 8 because none starts at the last point.
    if (pointIndex < 2 || pointIndex > count - 3) return Math::Normalized(segment(std::min(pointIndex, count - 2)));

    const float here = Math::distance(position, point(pointIndex));
    const float behind = Math::distance(position, point(pointIndex - 1)) - here;
    const float ahead = Math::distance(position, point(pointIndex + 1)) - here;
    const auto [nearer, further] = std::minmax(behind, ahead);
    // Standing on the point, both differences are equal and the blend is 0. On a straight path,
    // halfway to the next point, they are 0 ahead and one step behind, so the blend is 1 and both
    // segments count equally. The blend stays within 0 to 1 when the point is the closest one to
    // the position.
    const float blend = further == 0.0f ? 0.0f : 1.0f - nearer / further;
    return Math::Normalized(segment(pointIndex) + blend * segment(ahead < behind ? pointIndex + 1 : pointIndex - 1));
}

Vector3 PointsPath::GetDirection(int pointIndex, const Vector3& position, int indexOffset) const {
    return GetDirection(Math::Clamp(pointIndex + indexOffset, 0, CountOf(*this) - 1), position);
}

float PointsPath::GetSqrDistance(int pointIndex, const Vector3& position) const {
    return Math::SqrLength(points.at(static_cast<std::size_t>(pointIndex)) - position);
}

}  // namespace Vessa
