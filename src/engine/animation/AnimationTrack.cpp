/*
 * Poses one transform from its keys, blending from the pose saved by RememberPose, which has to
 * run before Apply gets a weight below 1.
 */
#include "engine/animation/AnimationTrack.h"

#include "engine/animation/KeySpan.h"
#include "engine/scene/Component.h"

namespace Engine {

void AnimationTrack::Describe(Fields& fields) {
    fields("target", target)("times", times)("position", position)("rotation", rotation)("scale", scale)("ease", ease);
}

void AnimationTrack::RememberPose() {
    if (target) remembered = {target->LocalPosition(), target->LocalRotation(), target->LocalScale()};
}

void AnimationTrack::Apply(float time, float clipSeconds, float weight) const {
    if (!target) return;
    const auto sample = [&](const std::vector<Vector3>& keys) {
        // Each channel finds its own span: with three times, three positions use them, while two
        // rotations lie at 0 and clipSeconds.
        const KeySpan span = FindKeySpan(keys.size(), time, times, clipSeconds);
        return Eased(keys[span.from], keys[span.to], span.share, ease);
    };
    // Blends from the remembered pose, not the current one, so that repeated calls do not add up.
    if (!position.empty()) target->SetLocalPosition(glm::mix(remembered.position, sample(position), weight));
    if (!rotation.empty())
        target->SetLocalRotation(glm::slerp(remembered.rotation, Math::Euler(sample(rotation)), weight));
    if (!scale.empty()) target->SetLocalScale(glm::mix(remembered.scale, sample(scale), weight));
}

}  // namespace Engine
