/*
 * Plays a carry as one tween chain: fly to a hook point above the ball, take off, travel along a
 * parabola to the drop point, set down, fly off and deactivate. The chain moves only the drone;
 * LateUpdate pulls the ball's view along while `holding` is set, which the chain's calls switch on
 * and off.
 */
#include "gameplay/effects/SkipDrone.h"

#include "engine/assets/Template.h"
#include "engine/core/Time.h"
#include "engine/runtime/PerRun.h"
#include "engine/scene/Scene.h"

namespace Vessa {

REGISTER_COMPONENT(SkipDrone);

void SkipDrone::Describe(Engine::Fields& fields) {
    fields("body", body)("rotors", rotors)("rotorSpeed", rotorSpeed)("metresPerSecond", metresPerSecond);
    fields("arcHeight", arcHeight);
}

// At the default 20 m/s the limits bind below 24 m and above 48 m: 10 m would take 0.5 s but gets
// 1.2 s, and 100 m gets 2.4 s instead of 5 s.
float SkipDrone::CarrySeconds(const Vector3& from, const Vector3& to) const {
    constexpr float shortest = 1.2f;
    constexpr float longest = 2.4f;
    return std::clamp(glm::distance(from, to) / metresPerSecond, shortest, longest);
}

void SkipDrone::Carry(Engine::Ref<Engine::Transform> ballView, const OrientedPoint& target, Engine::Action<> onTakeOff,
                      Engine::Action<> onSetDown) {
    // Ends a flight still under way before its state is overwritten.
    flight.Kill();
    Object().SetActive(true);
    carried = ballView;
    holding = false;
    // Without a view the drone still flies and calls back; hook and drop then coincide, so the arc
    // goes straight up and down.
    const Vector3 from = ballView ? ballView->Position() : target.position;
    const Vector3 hook = from + Math::up * carryHeight;
    const Vector3 drop = target.position + Math::up * carryHeight;
    // It comes in from high up behind and to the side, and leaves the same way past the target.
    const Vector3 approach = hook + Vector3(6.0f, 5.0f, -6.0f);
    const Vector3 departure = drop + Vector3(-6.0f, 6.0f, 8.0f);
    Engine::Transform& self = GetTransform();
    self.SetPosition(approach);
    const float carrySeconds = CarrySeconds(from, target.position);
    flight.Start(*this)
        .Value(0.0f, 1.0f, flyInSeconds, Engine::Ease::OutCubic,
               [this, approach, hook](float t) { GetTransform().SetPosition(Math::Lerp(approach, hook, t)); })
        .Call([this, onTakeOff] {
            holding = true;
            onTakeOff();
        })
        .Value(0.0f, 1.0f, carrySeconds, Engine::Ease::InOutQuad,
               [this, hook, drop](float t) {
                   // Zero at both ends and `arcHeight` halfway: with 4 m, t = 0.25 lifts by 3 m
                   // and t = 0.5 by 4 m.
                   const float lift = arcHeight * 4.0f * t * (1.0f - t);
                   GetTransform().SetPosition(Math::Lerp(hook, drop, t) + Math::up * lift);
               })
        .Call([this, onSetDown] {
            // Cleared before the callback, so LateUpdate no longer overwrites where the view is
            // put.
            holding = false;
            onSetDown();
        })
        .Value(0.0f, 1.0f, flyOffSeconds, Engine::Ease::InCubic,
               [this, drop, departure](float t) { GetTransform().SetPosition(Math::Lerp(drop, departure, t)); })
        .Call([this] { Object().SetActive(false); })
        // A paused run holds the drone where it is.
        .ScaledTime();
}

void SkipDrone::Release() {
    flight.Kill();
    holding = false;
    carried = nullptr;
    Object().SetActive(false);
}

void SkipDrone::LateUpdate() {
    const float dt = Engine::Time::DeltaTime();
    if (rotors) rotors->Rotate({0.0f, rotorSpeed * dt, 0.0f});
    if (body) {
        const float t = Engine::Time::Now();
        // Only the body's local pose bobs; the ball is placed from the root's position and stays
        // steady.
        body->SetLocalPosition({0.0f, std::sin(t * 3.0f) * 0.06f, 0.0f});
        body->SetLocalEulerAngles({holding ? 12.0f : 4.0f, 0.0f, std::sin(t * 1.7f) * 4.0f});
    }
    // Hook and drop lie the same `carryHeight` above the ball's places, so the view leaves and
    // arrives without a jump.
    if (holding && carried) carried->SetPosition(GetTransform().Position() - Math::up * carryHeight);
}

Engine::Ref<SkipDrone> GetSkipDrone() {
    // Bound by reference, so the assignment below keeps the drone for later calls.
    Engine::Ref<SkipDrone>& drone = Engine::PerRun<Engine::Ref<SkipDrone>>();
    if (!drone) {
        drone = Engine::Instantiate("Prefabs/_Level/SkipDrone").GetComponent<SkipDrone>();
        drone->Object().SetActive(false);
    }
    return drone;
}

void ReleaseSkipDrone() {
    // A run that never needed a drone doesn't get one made just to release it.
    if (const Engine::Ref<SkipDrone> drone = Engine::PerRun<Engine::Ref<SkipDrone>>()) drone->Release();
}

}  // namespace Vessa
