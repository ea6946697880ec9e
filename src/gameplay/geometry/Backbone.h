#pragma once

// The analytic path along which roads are extruded and movers travel: a wave for each axis, the twist and the width.

#include <optional>
#include <vector>

#include "gameplay/geometry/BackboneNode.h"
#include "gameplay/geometry/Wave.h"

namespace Engine {
class Fields;
}

namespace Vessa::BBCurve {

/// As it comes: 4 m straight along +z, 4 m wide.
struct BackboneShape {
    using WaveType = LevelEditorShared::WaveType;

    WaveType xWave = WaveType::Zero, yWave = WaveType::Zero, zWave = WaveType::Linear;
    WaveType twistWave = WaveType::Zero, widthWave = WaveType::Zero;
    float xScale = 0.0f, yScale = 0.0f, zScale = 4.0f, twistScale = 0.0f, widthScale = 0.0f;
    float xStart = 0.0f, yStart = 0.0f, zStart = 0.0f, twistStart = 0.0f, widthStart = 0.0f;  // periods
    float xFinish = 0.5f, yFinish = 0.5f, zFinish = 0.5f, twistFinish = 0.5f, widthFinish = 0.5f;
    float twistInitial = 0.0f;  // degrees
    float widthInitial = 4.0f;
    float arcDegrees = 0.0f;
    bool upLock = true;  // frames take their up from the world, not from the frame before

    void Describe(Engine::Fields& fields);
    bool operator==(const BackboneShape&) const = default;
};

/// Which of the three axes an arc is locked to: an arc needs two of them, and one alone is a mistake.
struct ArcLocks {
    bool arcX = false;
    bool arcY = false;
    bool arcZ = false;

    int lockCount() const { return static_cast<int>(arcX) + static_cast<int>(arcY) + static_cast<int>(arcZ); }
    bool IsInvalidArc() const { return lockCount() == 1; }
    bool IsValidArc() const { return lockCount() == 2; }
};

/// A shape together with its measured length, which follows any change of the fields by itself.
///
/// The length is measured on 256 chords, and the nodes stand at exact distances along the path, found between the
/// chords, rather than at the first of 8,192 even steps of t past each distance: the same path and frames to within
/// an 8,192th of it, measured and split in a fraction of the time. A path a hair longer than a whole number of
/// segments, as float sums make it, is not given a sliver of a segment more.
class Backbone : public BackboneShape {
public:
    static constexpr float noExtraNode = -1.0f;

    Backbone() = default;
    explicit Backbone(const BackboneShape& shape) : BackboneShape(shape) {}

    void SetDirty() { measuredShape.reset(); }
    bool IsDirty() const;
    void CalculateLength() const;
    float Length() const;

    /// Whether the path has a length, and its arc and circle waves come in pairs.
    bool IsValid() const;
    bool ArcValid() const;
    bool ArcNotValid() const;
    bool CircleValid() const;
    bool CircleNotValid() const;

    Vector3 GetPosition(float t) const;
    Vector3 GetForward(float t) const;
    Vector3 GetNearestNonVerticalForward(float t) const;
    BackboneNode GetNode(float t, float distanceTo0, Quaternion& previousUntwistedRotation) const;

    /// Evenly spaced frames, and one more at each given distance from an end; none if the path is not valid.
    std::vector<BackboneNode> GetNodes(float maxSegmentLength, float additionalStartNodeDistance = noExtraNode,
                                       float additionalEndNodeDistance = noExtraNode) const;
    std::vector<BackboneNode> GetNodes(int segmentCount, float additionalStartNodeDistance = noExtraNode,
                                       float additionalEndNodeDistance = noExtraNode) const;
    std::vector<BackboneNode> Split(int segmentCount, float additionalStartNodeDistance,
                                    float additionalEndNodeDistance) const;

private:
    int CountAxes(WaveType wave) const;
    float ParameterAt(float distance) const;

    mutable std::optional<BackboneShape> measuredShape;
    mutable std::vector<float> distances;  // from the start, at even steps of t
};

}  // namespace Vessa::BBCurve
