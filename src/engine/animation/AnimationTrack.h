#pragma once

#include <vector>

#include "engine/animation/Ease.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {

class Fields;
class Transform;

/// The keys of one transform in an animator's clip. Whatever has no keys is left alone.
struct AnimationTrack {
    /// A transform's local pose when a clip began, for blending out of.
    struct Pose {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale{1};
    };

    void Describe(Fields& fields);
    void RememberPose();
    /// Poses the target for `time` into a clip of `clipSeconds`; a `weight` below 1 keeps some of the remembered pose.
    void Apply(float time, float clipSeconds, float weight) const;

    Ref<Transform> target;
    std::vector<float> times;  // s; without them the keys are spread evenly over the clip
    std::vector<Vector3> position;
    std::vector<Vector3> rotation;  // Euler angles, blended as numbers so that a key can ask for whole turns
    std::vector<Vector3> scale;
    Ease ease = Ease::InOutSine;  // from each key to the next
    Pose remembered;
};

}  // namespace Engine
