/*
 * Turns a shape made of waves into a measured path and cuts it into frames at chosen distances.
 * Length measures the path when a field has changed and keeps a table of distances at even steps
 * of t. GetNodes checks the path and picks a segment count, Split lists the distances, ParameterAt
 * turns each into a t through the table, and GetNode builds the frame there. Frames must be built
 * from start to end, because without upLock each takes its up direction from the one before.
 */
#include "gameplay/geometry/Backbone.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "gameplay/geometry/LevelEditorConfig.h"

namespace Vessa::BBCurve {

namespace Wave = LevelEditorShared::Wave;

namespace {

// Even a full circle is measured to 3 parts in 100,000 with this many chords.
constexpr int chordCount = 256;
// In metres: stops closer than this count as one, and a length this little over a whole number of
// segments adds none.
constexpr float sameNodeDistance = 1e-3f;

// Compares the squared horizontal part, so for a unit vector the limit is a horizontal length of
// 0.00001. Straight up and straight down both count.
bool IsVertical(Vector3 direction) {
    return direction.x * direction.x + direction.z * direction.z < 1e-10f;
}

}  // namespace

// A field added to BackboneShape must be added here by hand, whereas the defaulted comparison that
// IsDirty uses picks it up by itself.
void BackboneShape::Describe(Engine::Fields& fields) {
    fields("xWave", xWave)("yWave", yWave)("zWave", zWave)("twistWave", twistWave)("widthWave", widthWave);
    fields("xScale", xScale)("yScale", yScale)("zScale", zScale)("twistScale", twistScale)("widthScale", widthScale);
    fields("xStart", xStart)("yStart", yStart)("zStart", zStart)("twistStart", twistStart)("widthStart", widthStart);
    fields("xFinish", xFinish)("yFinish", yFinish)("zFinish", zFinish);
    fields("twistFinish", twistFinish)("widthFinish", widthFinish);
    fields("twistInitial", twistInitial)("widthInitial", widthInitial)("arcDegrees", arcDegrees)("upLock", upLock);
}

// An empty measuredShape differs from any shape, so a new Backbone, or one after SetDirty, is
// always dirty.
bool Backbone::IsDirty() const {
    return measuredShape != static_cast<const BackboneShape&>(*this);
}

void Backbone::CalculateLength() const {
    measuredShape = *this;
    distances.assign(chordCount + 1, 0.0f);
    Vector3 previous = GetPosition(0.0f);
    // The ends of a closed path coincide, so comparing with t = 1 would take a full circle for a
    // path without length. On the early return the table is already all zeros, which makes Length
    // 0.
    if (previous == GetPosition(0.33f)) {
        Engine::Log::Info("Backbone->CalculateLength: length = 0");
        return;
    }
    // Summed in double so that rounding does not build up over the 256 additions.
    double sum = 0.0;
    for (int k = 1; k <= chordCount; ++k) {
        const Vector3 point = GetPosition(static_cast<float>(k) / chordCount);
        sum += glm::distance(previous, point);
        distances[k] = static_cast<float>(sum);
        previous = point;
    }
}

float Backbone::Length() const {
    if (IsDirty()) {
        CalculateLength();
    }
    // The table cannot be empty here, since a path never measured is dirty and has just been
    // measured.
    return distances.back();
}

// Counts only the three axes of position; the waves of twist and width do not matter for arcs and
// circles.
int Backbone::CountAxes(WaveType wave) const {
    return static_cast<int>(xWave == wave) + static_cast<int>(yWave == wave) + static_cast<int>(zWave == wave);
}

// The pairs are checked first, so a path with an unpaired arc or circle is turned down without
// being measured.
bool Backbone::IsValid() const {
    return !CircleNotValid() && !ArcNotValid() && Length() > 0.0f;
}

bool Backbone::ArcValid() const {
    return CountAxes(WaveType::ArcSin) == 1 && !ArcNotValid();
}

// A path without arcs has 0 of each and is not invalid, though ArcValid is false for it too. With
// three axes, equal counts can only be 0 and 0 or 1 and 1.
bool Backbone::ArcNotValid() const {
    return CountAxes(WaveType::ArcSin) != CountAxes(WaveType::ArcCos);
}

bool Backbone::CircleValid() const {
    return CountAxes(WaveType::CircleSin) == 1 && !CircleNotValid();
}

bool Backbone::CircleNotValid() const {
    return CountAxes(WaveType::CircleSin) != CountAxes(WaveType::CircleCos);
}

Vector3 Backbone::GetPosition(float t) const {
    return {Wave::GetValue(t, xWave, xStart, xFinish, arcDegrees) * xScale,
            Wave::GetValue(t, yWave, yStart, yFinish, arcDegrees) * yScale,
            Wave::GetValue(t, zWave, zStart, zFinish, arcDegrees) * zScale};
}

Vector3 Backbone::GetForward(float t) const {
    const Vector3 forward =
        Math::Normalized(Vector3{Wave::GetDerivative(t, xWave, xStart, xFinish, arcDegrees) * xScale,
                                 Wave::GetDerivative(t, yWave, yStart, yFinish, arcDegrees) * yScale,
                                 Wave::GetDerivative(t, zWave, zStart, zFinish, arcDegrees) * zScale});
    // Where the path stands still at t there is no direction to normalise, and a zero vector would
    // give LookRotation nothing to face.
    if (forward == Vector3{0.0f}) {
        Engine::Log::Info("Backbone: No forward found for t={}. Returning the forward unit vector.", t);
        return Math::forward;
    }
    return forward;
}

Vector3 Backbone::GetNearestNonVerticalForward(float t) const {
    constexpr int maxSteps = 10;
    // Steps back towards the start, except so near to it that ten steps back could pass t = 0;
    // there it steps forward.
    const float step =
        t > maxSteps * LevelEditorConfig::tPrecision ? -LevelEditorConfig::tPrecision : LevelEditorConfig::tPrecision;
    Vector3 forward = GetForward(t);
    for (int k = 1; k <= maxSteps && IsVertical(forward); ++k) {
        forward = GetForward(t + step * static_cast<float>(k));
    }
    // If all ten steps are vertical too, the last vertical direction is returned.
    return forward;
}

BackboneNode Backbone::GetNode(float t, float distanceTo0, Quaternion& previousUntwistedRotation) const {
    const float length = Length();
    // Twist and width follow the share of distance covered, not t, so they spread evenly by
    // length: 1 m along a 4 m path gives 0.25.
    const float along = length > 0.0f ? distanceTo0 / length : 0.0f;
    const float twist =
        twistInitial + Wave::GetValue(along, twistWave, twistStart, twistFinish, arcDegrees) * twistScale;
    const float width =
        widthInitial + Wave::GetValue(along, widthWave, widthStart, widthFinish, arcDegrees) * widthScale;

    const Vector3 forward = GetForward(t);
    const Vector3 up =
        (upLock ? Math::LookRotation(GetNearestNonVerticalForward(t)) : previousUntwistedRotation) * Math::up;
    // Carried on without the twist; otherwise each frame would add its twist to that of the frames
    // before it.
    previousUntwistedRotation = Math::LookRotation(forward, upLock ? Math::up : up);
    return {
        t,    distanceTo0, length - distanceTo0, GetPosition(t), BackboneNode::CalculateRotation(forward, twist, up),
        width};
}

std::vector<BackboneNode> Backbone::GetNodes(float maxSegmentLength, float additionalStartNodeDistance,
                                             float additionalEndNodeDistance) const {
    if (!IsValid() || maxSegmentLength <= 0.0f) {
        return {};
    }
    // With segments of at most 1 m, a length of 4.0005 m gives 3.9995, rounded up to 4 segments;
    // without the allowance it would be 5. A path shorter than the allowance gives 0, which Split
    // treats as one segment.
    const auto segmentCount = static_cast<int>(std::ceil((Length() - sameNodeDistance) / maxSegmentLength));
    return Split(segmentCount, additionalStartNodeDistance, additionalEndNodeDistance);
}

std::vector<BackboneNode> Backbone::GetNodes(int segmentCount, float additionalStartNodeDistance,
                                             float additionalEndNodeDistance) const {
    return IsValid() ? Split(segmentCount, additionalStartNodeDistance, additionalEndNodeDistance)
                     : std::vector<BackboneNode>{};
}

std::vector<BackboneNode> Backbone::Split(int segmentCount, float additionalStartNodeDistance,
                                          float additionalEndNodeDistance) const {
    // Besides giving the length, this call brings the table that ParameterAt reads up to date.
    const float length = Length();
    std::vector<float> stops{0.0f};
    for (int k = 1; k < segmentCount; ++k) {
        stops.push_back(length * static_cast<float>(k) / static_cast<float>(segmentCount));
    }
    stops.push_back(length);

    // Keeps the stops in ascending order and adds nothing where one already stands within 1 mm.
    // The distance must not exceed the length, or there may be no next stop to read; the calls
    // below keep to that.
    const auto addStop = [&](float distance) {
        const auto next = std::lower_bound(stops.begin(), stops.end(), distance - sameNodeDistance);
        if (*next > distance + sameNodeDistance) {
            stops.insert(next, distance);
        }
    };
    // When an extra node would lie past the middle, it goes to the middle instead. On a 4 m path
    // with both extras at 3 m, the first adds a stop at 2 m and the second finds it there.
    const bool tooShort = length < 2.0f * std::max(additionalStartNodeDistance, additionalEndNodeDistance);
    if (additionalStartNodeDistance > 0.0f) {
        addStop(tooShort ? length / 2.0f : additionalStartNodeDistance);
    }
    if (additionalEndNodeDistance > 0.0f) {
        addStop(tooShort ? length / 2.0f : length - additionalEndNodeDistance);
    }

    std::vector<BackboneNode> nodes;
    nodes.reserve(stops.size());
    Quaternion carried = Math::identity;
    for (const float distance : stops) {
        nodes.push_back(GetNode(ParameterAt(distance), distance, carried));
    }
    return nodes;
}

// Looks for the first entry strictly greater than the distance, so the chord has a length and the
// division cannot be by zero. On an even 4 m path, 1 m equals entry 64, giving 64 / 256 = 0.25.
// The distance must not be negative, as entry 0 is the lowest.
float Backbone::ParameterAt(float distance) const {
    const auto after = std::upper_bound(distances.begin(), distances.end(), distance);
    if (after == distances.end()) {
        return 1.0f;
    }
    const auto before = after - 1;
    const float withinChord = (distance - *before) / (*after - *before);
    return (static_cast<float>(before - distances.begin()) + withinChord) / chordCount;
}

}  // namespace Vessa::BBCurve
