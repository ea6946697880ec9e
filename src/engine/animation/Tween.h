#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/animation/Ease.h"
#include "engine/animation/LoopType.h"
#include "engine/core/Color.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Placed.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class Image;
class Timeline;

/// A handle on an animation: one step or a whole sequence of them, written in the order they play.
///
///     pop.Start(*this).Scale(icon, 1.2f, 0.1f).Join().To(glow, 1.0f, 0.1f).Wait(0.5f).Call([this] { Hide(); });
///
/// It plays by itself from the next tween update, on unscaled time, and ends with its owner, not with the handle.
/// A step starts from whatever value it finds when its turn comes; one whose target has died only takes its time.
/// An empty or ended handle ignores everything.
class Tween {
public:
    using Callback = std::function<void()>;
    using FloatSetter = std::function<void(float)>;
    static constexpr Ease defaultEase = Ease::OutQuad;
    static constexpr int forever = -1;

    Tween() = default;
    explicit Tween(const Owner& owner);
    /// Kills the animation that this handle held and begins a new one.
    Tween& Start(const Owner& owner);
    static void KillAll(const Owner& owner);

    // Order. Each step follows everything before it, unless one of these two comes first.

    /// The next step starts together with the last one.
    Tween& Join();
    /// The next step starts this long after the beginning.
    Tween& At(float seconds);
    Tween& Wait(float seconds);
    /// Fires in every cycle that plays forwards.
    Tween& Call(Callback callback);

    // Steps on any float, vector or colour.

    /// Runs a number from 0 to 1.
    Tween& Progress(float seconds, Ease ease, FloatSetter set);
    Tween& Value(float from, float to, float seconds, Ease ease, FloatSetter set);

    /// A variable that lives as long as the owner does.
    template <class T>
    Tween& To(T& variable, std::type_identity_t<T> to, float seconds, Ease ease = defaultEase) {
        return Property([&variable] { return variable; }, [&variable](T value) { variable = value; }, to, seconds,
                        ease);
    }

    /// A field of something that may die first: `To(source, &AudioSource::volume, 0, 0.3f)`.
    template <class Target, class Base, class T>
    Tween& To(Ref<Target> target, T Base::*field, std::type_identity_t<T> to, float seconds, Ease ease = defaultEase) {
        return Property(
            target, [field](Target& it) { return it.*field; }, [field](Target& it, T value) { it.*field = value; }, to,
            seconds, ease);
    }

    template <class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get>>>
    Tween& Property(Get get, Set set, std::type_identity_t<T> to, float seconds, Ease ease = defaultEase) {
        return Blend([get] { return Pack(get()); }, [set](Vector4 value) { set(Unpack<T>(value)); }, Pack(to), seconds,
                     ease);
    }

    /// `Property(slider, &Slider::Value, &Slider::SetValue, 1, 0.5f)`.
    template <class Target, class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get, Target&>>>
    Tween& Property(Ref<Target> target, Get get, Set set, std::type_identity_t<T> to, float seconds,
                    Ease ease = defaultEase) {
        return Blend([target, get] { return target ? Pack(std::invoke(get, *target)) : Vector4{}; },
                     [target, set](Vector4 value) {
                         if (target) std::invoke(set, *target, Unpack<T>(value));
                     },
                     Pack(to), seconds, ease);
    }

    // Steps on the transform of any object or component, in its parent's space unless the name says otherwise.

    Tween& Move(Placed target, Vector3 to, float seconds, Ease ease = defaultEase);
    Tween& MoveX(Placed target, float to, float seconds, Ease ease = defaultEase);
    Tween& MoveY(Placed target, float to, float seconds, Ease ease = defaultEase);
    Tween& MoveZ(Placed target, float to, float seconds, Ease ease = defaultEase);
    Tween& MoveInWorld(Placed target, Vector3 to, float seconds, Ease ease = defaultEase);
    Tween& Scale(Placed target, float to, float seconds, Ease ease = defaultEase);
    Tween& Scale(Placed target, Vector3 to, float seconds, Ease ease = defaultEase);
    Tween& ScaleX(Placed target, float to, float seconds, Ease ease = defaultEase);
    Tween& ScaleY(Placed target, float to, float seconds, Ease ease = defaultEase);
    /// To Euler angles, the short way round unless `From` or `Relative` follows.
    Tween& Rotate(Placed target, Vector3 degrees, float seconds, Ease ease = defaultEase);
    /// About z alone, which is how things turn on a canvas.
    Tween& RotateZ(Placed target, float degrees, float seconds, Ease ease = defaultEase);
    Tween& Rotate(Placed target, Quaternion to, float seconds, Ease ease = defaultEase);
    Tween& RotateInWorld(Placed target, Quaternion to, float seconds, Ease ease = defaultEase);
    /// Moves along an arc that rises `height` above the straight line.
    Tween& Jump(Placed target, Vector3 to, float height, float seconds);
    /// Swells by a share of its scale and springs back.
    Tween& Punch(Placed target, float strength, float seconds);
    /// Trembles by up to `reach` on each axis, and comes to rest where it was.
    Tween& Shake(Placed target, Vector3 reach, float seconds);

    // Steps on a canvas.

    Tween& Fade(Ref<CanvasGroup> target, float alpha, float seconds, Ease ease = defaultEase);
    Tween& Fade(Ref<Graphic> target, float alpha, float seconds, Ease ease = defaultEase);
    Tween& Tint(Ref<Graphic> target, Color to, float seconds, Ease ease = defaultEase);
    Tween& Fill(Ref<Image> target, float amount, float seconds, Ease ease = defaultEase);
    /// To an anchored position.
    Tween& Anchor(Placed target, Vector2 to, float seconds, Ease ease = defaultEase);
    Tween& AnchorX(Placed target, float to, float seconds, Ease ease = defaultEase);
    Tween& AnchorY(Placed target, float to, float seconds, Ease ease = defaultEase);
    Tween& Resize(Placed target, Vector2 sizeDelta, float seconds, Ease ease = defaultEase);

    // Changes to the step just added.

    /// Starts from this value, not the current one. A float stands for every axis.
    Tween& From(float value);
    Tween& From(Vector2 value);
    Tween& From(Vector3 value);
    Tween& From(Color value);
    /// The step's end value is a distance from its start.
    Tween& Relative();

    // Settings of the whole animation.

    /// A pause before the first cycle only.
    Tween& Delay(float seconds);
    Tween& Loop(int cycles = forever, LoopType type = LoopType::Restart);
    /// Back and forth; each way is a cycle.
    Tween& Yoyo(int cycles = forever);
    /// Follows the game's time scale, and so stands still in a pause.
    Tween& ScaledTime();
    /// Pauses at its end and can be played again, where it would be killed.
    Tween& KeepAlive();
    Tween& OnStart(Callback callback);
    Tween& OnUpdate(Callback callback);
    Tween& OnLoop(Callback callback);
    Tween& OnComplete(Callback callback);

    // Control.

    Tween& Play();
    Tween& Pause();
    /// Shows the given moment, counted over all cycles, without firing callbacks.
    Tween& Seek(float seconds);
    /// Goes back to the start values and to before the delay, and pauses.
    Tween& Rewind();
    Tween& Restart();
    /// Plays the rest at once, callbacks included. Does nothing to an endless loop.
    void Complete();
    /// Leaves the values where they stand and fires nothing.
    void Kill();

    /// Playing or paused.
    [[nodiscard]] bool IsActive() const;
    [[nodiscard]] bool IsPlaying() const;
    [[nodiscard]] float Elapsed() const;
    [[nodiscard]] float Duration() const;

private:
    friend Engine::Wait operator co_await(const Tween& tween);

    static Vector4 Pack(float value) { return Vector4(value); }
    static Vector4 Pack(Vector2 value) { return {value, 0, 0}; }
    static Vector4 Pack(Vector3 value) { return {value, 0}; }
    static Vector4 Pack(Color value) { return {value.r, value.g, value.b, value.a}; }

    template <class T>
    static T Unpack(Vector4 value) {
        if constexpr (std::is_same_v<T, float>) {
            return value.x;
        } else if constexpr (std::is_same_v<T, Color>) {
            return {value.x, value.y, value.z, value.w};
        } else {
            return T(value);
        }
    }

    Tween& Blend(std::function<Vector4()> read, std::function<void(Vector4)> write, Vector4 to, float seconds,
                 Ease ease);
    Tween& FromPacked(Vector4 value);
    Tween& ShortestTurn();
    template <class Change>
    Tween& Edit(Change change);

    std::shared_ptr<Timeline> timeline;
};

/// Calls back after `seconds` of unscaled time, and never at once. Kill the result to cancel.
Tween DelayedCall(const Owner& owner, float seconds, Tween::Callback callback);

/// A routine can wait until a tween has completed or been killed.
Wait operator co_await(const Tween& tween);

}  // namespace Engine
