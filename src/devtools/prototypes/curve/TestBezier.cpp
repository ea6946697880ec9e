/*
 * Moves a camera along samples of a curve by looking up the one nearest to a ball. Update drives
 * it: it resamples when asked, then ClosestIndex picks a sample that gives both the camera's place
 * and, through DirectionAt, its view. GetCurveDirection and GetClosestT work on the curve itself
 * and leave the samples alone.
 */
#include "devtools/prototypes/curve/TestBezier.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/scene/ComponentType.h"

REGISTER_COMPONENT(TestBezier);

void TestBezier::Describe(Engine::Fields& fields) {
    fields("curve", curve)("ball", ball)("camera", camera)("refreshPoints", refreshPoints)("dStep", dStep)(
        "cStep", cStep)("t", t);
}

void TestBezier::Update() {
    if (!curve || !ball || !camera) return;
    if (refreshPoints) {
        InitPoints();
        refreshPoints = false;
    }
    const int index = ClosestIndex(ball->GetTransform().Position());
    if (index < 0) return;
    camera->GetTransform().SetPosition((*points)[static_cast<std::size_t>(index)]);
    const Vector3 direction = DirectionAt(index);
    // Where two samples coincide there is no direction, and the camera keeps its last rotation.
    if (direction != Vector3{0}) camera->GetTransform().SetRotation(Math::LookRotation(direction, Math::up));
}

void TestBezier::InitPoints() {
    points.emplace();
    // The resolution is set and the curve marked dirty before its length is read, since the
    // spacing below rests on that length.
    curve->resolution = 1000;
    curve->SetDirty();
    const float length = curve->Length();
    points->push_back(curve->GetPointAt(0));
    // Both ends are added apart from the loop. A length of 1.05 gives inner samples at 0.1 to 0.9,
    // 11 in all; below 0.2 the ends stand alone, and a length of 0 is not divided by.
    for (float d = 0.1f; d <= length - 0.1f; d += 0.1f) points->push_back(curve->GetPointAt(d / length));
    points->push_back(curve->GetPointAt(1));
}

int TestBezier::ClosestIndex(const Vector3& position) const {
    if (!points || points->empty()) return -1;
    int closest = 0;
    float nearest = std::numeric_limits<float>::infinity();
    for (int i = 0; i < std::ssize(*points); ++i) {
        const Vector3 offset = (*points)[static_cast<std::size_t>(i)] - position;
        const float distance = glm::dot(offset, offset);
        if (distance < nearest) {
            nearest = distance;
            closest = i;
        }
    }
    return closest;
}

Vector3 TestBezier::DirectionAt(int index) const {
    const auto& samples = *points;
    const auto i = static_cast<std::size_t>(index);
    if (samples.size() < 2) return Vector3{0};
    const Vector3 step = i + 1 < samples.size() ? samples[i + 1] - samples[i] : samples[i] - samples[i - 1];
    const float length = glm::length(step);
    return length <= 1e-5f ? Vector3{0} : step / length;
}

Vector3 TestBezier::GetCurveDirection(const Engine::BezierCurve& on, float at) const {
    // Near the end the step is taken backwards from 1: with a dStep of 0.01, 0.995 is measured
    // from 0.99 to 1.
    const float from = at > 1 - dStep ? 1 - dStep : at;
    const Vector3 step = on.GetPointAt(from + dStep) - on.GetPointAt(from);
    const float length = glm::length(step);
    return length <= 1e-5f ? Vector3{0} : step / length;
}

float TestBezier::GetClosestT(const Engine::BezierCurve& on, const Vector3& position) const {
    if (cStep > 1 || cStep <= 0) return 0;
    float closest = 0;
    float nearest = std::numeric_limits<float>::infinity();
    // A cStep of 0.5 compares 0 and 0.5.
    for (float at = 0; at <= 1 - cStep; at += cStep) {
        const Vector3 offset = on.GetPointAt(at) - position;
        const float distance = glm::dot(offset, offset);
        if (distance < nearest) {
            nearest = distance;
            closest = at;
        }
    }
    return closest;
}

namespace Utils {

std::string ToString(const Vector3& vertex, int precision) {
    // fmt rejects a negative precision, so one below 0 counts as 0.
    const int decimals = std::max(precision, 0);
    return fmt::format("({:.{}f}, {:.{}f}, {:.{}f})", vertex.x, decimals, vertex.y, decimals, vertex.z, decimals);
}

}  // namespace Utils
