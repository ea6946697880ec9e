#pragma once

// How the pilot times its way past the obstacles that sweep across its line.

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "gameplay/obstacles/movers/MovingSchedule.h"

namespace Drive {

/// The live, active components of one kind, as the pilot watches them step after step. A search walks the whole
/// scene, so what it found is kept for a quarter of a second: what comes or is switched on meanwhile is seen late.
template <class T>
std::vector<T*> Watched() {
    constexpr float keptSeconds = 0.25f;
    static std::vector<Engine::Ref<T>> found;
    static std::optional<float> foundAt;
    const float now = Engine::Time::UnscaledNow();
    if (!foundAt || now < *foundAt || now >= *foundAt + keptSeconds) {
        found = Engine::Scene::FindComponents<T>();
        foundAt = now;
    }
    std::vector<T*> live;
    live.reserve(found.size());
    for (const Engine::Ref<T>& each : found) {
        if (T* const component = each.Get(); component && component->Object().IsActiveInHierarchy())
            live.push_back(component);
    }
    return live;
}

/// How far on in their cycles the pilot judges the timed obstacles to stand, in seconds: a player who misjudges a
/// window early takes them for further on than they are. The strong pilot judges them where they are (0).
void JudgeAhead(float seconds);
/// The time at which the obstacles stand as the pilot judges them.
float JudgedNow();
/// Runs a copy of an obstacle's schedule on from now to where the pilot judges it to stand; the progress of the move
/// it was in at the end, if it was in one.
std::optional<Vessa::MovingSchedule::Progress> JudgeOn(Vessa::MovingSchedule& schedule);

/// Whether a thumb should hold the ball back here, for something ahead to get out of its way.
bool ShouldHoldBack(const Vector3& ball, const Vector3& heading);
/// The same for the obstacles that wear the level's skins.
bool SkinablesInTheWay(const Vector3& ball, const Vector3& heading);
/// How fast what the ball rides on is going, so that holding back there means keeping pace with it.
Vector3 CarrierVelocity(const Vector3& ball);

}  // namespace Drive
