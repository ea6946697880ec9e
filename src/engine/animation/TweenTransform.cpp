// The steps of a tween that act on a transform.

#include <cmath>
#include <optional>

#include "engine/animation/Tween.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

// Half a turn in radians, which is one swing of the sine in Punch.
constexpr float halfTurn = Math::pi;
// A whole number brings the sine back to zero at the end. With 3 the swings go out, in and out
// again, peaking at progress 1/6, 1/2 and 5/6.
constexpr float punchSwings = 3;
constexpr Vector3 shakeRates{83, 101, 67};  // rad/s, unrelated so that the path does not repeat

/// One of a transform's values, as its getter and setter.
template <class Get, class Set>
struct Channel {
    Get get;
    Set set;
};
// Spelt out for the compilers that do not yet deduce an aggregate's arguments.
template <class Get, class Set>
Channel(Get, Set) -> Channel<Get, Set>;

constexpr Channel position{&Transform::LocalPosition, &Transform::SetLocalPosition};
// SetLocalScale has more than one overload, so its bare address would be ambiguous. The cast to
// the type of the position's setter picks the one for a whole vector.
constexpr Channel scale{&Transform::LocalScale, static_cast<decltype(position.set)>(&Transform::SetLocalScale)};
constexpr Channel angles{&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles};
constexpr Channel rotation{&Transform::LocalRotation, &Transform::SetLocalRotation};
constexpr Channel worldRotation{&Transform::Rotation, &Transform::SetRotation};

// Tweens one component of a vector channel. Each write reads the vector afresh and replaces just
// that component, so MoveX and MoveY can run on one transform together without undoing each other.
// Keeping the vector from the start would freeze the other two axes.
Tween& OnAxis(Tween& tween, Ref<Transform> target, auto channel, int axis, float to, float seconds, Ease ease) {
    const auto get = [=](Transform& it) { return (it.*channel.get)()[axis]; };
    const auto set = [=](Transform& it, float value) {
        Vector3 all = (it.*channel.get)();
        all[axis] = value;
        (it.*channel.set)(all);
    };
    return tween.Property(target, get, set, to, seconds, ease);
}

/// A step whose value is `path(start, progress)`, for ways that are not a straight line.
Tween& Along(Tween& tween, Ref<Transform> target, auto channel, float seconds, Ease ease, auto path) {
    // Empty until the first progress call, so the path starts from where the target is when the
    // step runs, not when the tween was built. The lambda is mutable to keep it between calls, and
    // once filled it is not read again. The expression inside decltype is not evaluated, so a null
    // target does no harm here.
    std::optional<std::decay_t<decltype(((*target).*channel.get)())>> start;
    return tween.Progress(seconds, ease, [=](float progress) mutable {
        // The target may be gone by any of the calls; the step then runs out its time without
        // effect.
        if (!target) return;
        if (!start) start = ((*target).*channel.get)();
        ((*target).*channel.set)(path(*start, progress));
    });
}

// A path for Along that turns at an even rate along the shorter arc. The result is normalized so
// that rounding does not leave a quaternion that also scales.
auto TurnTo(Quaternion to) {
    return [to](Quaternion from, float t) { return glm::normalize(glm::slerp(from, to, t)); };
}

}  // namespace

Tween& Tween::Move(Placed target, Vector3 to, float seconds, Ease ease) {
    return Property(target.transform, position.get, position.set, to, seconds, ease);
}

Tween& Tween::MoveX(Placed target, float to, float seconds, Ease ease) {
    return OnAxis(*this, target.transform, position, 0, to, seconds, ease);
}

Tween& Tween::MoveY(Placed target, float to, float seconds, Ease ease) {
    return OnAxis(*this, target.transform, position, 1, to, seconds, ease);
}

Tween& Tween::MoveZ(Placed target, float to, float seconds, Ease ease) {
    return OnAxis(*this, target.transform, position, 2, to, seconds, ease);
}

Tween& Tween::MoveInWorld(Placed target, Vector3 to, float seconds, Ease ease) {
    return Property(target.transform, &Transform::Position, &Transform::SetPosition, to, seconds, ease);
}

Tween& Tween::Scale(Placed target, float to, float seconds, Ease ease) {
    // The one number fills all three axes, so this is a uniform scale.
    return Scale(target, Vector3(to), seconds, ease);
}

Tween& Tween::Scale(Placed target, Vector3 to, float seconds, Ease ease) {
    return Property(target.transform, scale.get, scale.set, to, seconds, ease);
}

Tween& Tween::ScaleX(Placed target, float to, float seconds, Ease ease) {
    return OnAxis(*this, target.transform, scale, 0, to, seconds, ease);
}

Tween& Tween::ScaleY(Placed target, float to, float seconds, Ease ease) {
    return OnAxis(*this, target.transform, scale, 1, to, seconds, ease);
}

Tween& Tween::Rotate(Placed target, Vector3 degrees, float seconds, Ease ease) {
    // Taken as plain numbers, a turn from 350 to 10 degrees would run back through 340 of them;
    // ShortestTurn is asked for because angles wrap around.
    return Property(target.transform, angles.get, angles.set, degrees, seconds, ease).ShortestTurn();
}

Tween& Tween::RotateZ(Placed target, float degrees, float seconds, Ease ease) {
    return OnAxis(*this, target.transform, angles, 2, degrees, seconds, ease).ShortestTurn();
}

// Goes through quaternions rather than Euler angles, so the turn is about a single axis however
// many angles differ.
Tween& Tween::Rotate(Placed target, Quaternion to, float seconds, Ease ease) {
    return Along(*this, target.transform, rotation, seconds, ease, TurnTo(to));
}

Tween& Tween::RotateInWorld(Placed target, Quaternion to, float seconds, Ease ease) {
    return Along(*this, target.transform, worldRotation, seconds, ease, TurnTo(to));
}

Tween& Tween::Jump(Placed target, Vector3 to, float height, float seconds) {
    return Along(*this, target.transform, position, seconds, Ease::Linear, [=](Vector3 from, float t) {
        // The parabola 4t(1 - t) is 0 at both ends and 1 halfway, so height is the rise above the
        // straight line between the ends, not above the start. With height 2 it adds 1.5 at t =
        // 0.25 and 2 at t = 0.5. The ease is linear because the curve already shapes the motion.
        return glm::mix(from, to, t) + Vector3(0, 4 * height * t * (1 - t), 0);
    });
}

Tween& Tween::Punch(Placed target, float strength, float seconds) {
    return Along(*this, target.transform, scale, seconds, Ease::Linear, [=](Vector3 rest, float t) {
        // The scale swings about its value at the start, by a share that fades as Eased runs from
        // 1 down to 0. At t = 0.5 the sine is -1, so a positive strength makes the target smaller
        // there. At t = 1 the factor is back to 1 and the scale is at rest.
        return rest * (1 + strength * std::sin(t * punchSwings * halfTurn) * Eased(Ease::InSine, 1 - t));
    });
}

Tween& Tween::Shake(Placed target, Vector3 reach, float seconds) {
    // The product t * seconds is the time passed, so the shaking is equally fast whatever the
    // duration. The offset starts at zero, stays within reach on each axis and shrinks to nothing:
    // with a reach of 10 it is at most 5 at half time.
    return Along(*this, target.transform, position, seconds, Ease::Linear,
                 [=](Vector3 rest, float t) { return rest + reach * glm::sin(shakeRates * t * seconds) * (1 - t); });
}

}  // namespace Engine
