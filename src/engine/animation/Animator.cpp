/*
 * Runs a state machine whose states each pose a set of transforms. Parameters set from outside are
 * only stored; LateUpdate reads them, takes at most one transition, advances the clock, applies
 * the tracks and raises the clip events that the step passed. Every change of state goes through
 * Play, which resets the clock that blending, looping and events share.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Fields.h"
#include "engine/core/Time.h"

namespace Engine {

REGISTER_COMPONENT(Animator);

void Animator::ClipEvent::Describe(Fields& fields) {
    fields("at", at)("name", name);
}

void Animator::Transition::Describe(Fields& fields) {
    fields("to", to)("when", when)("unless", unless)("atEnd", atEnd)("blend", blend);
}

void Animator::State::Describe(Fields& fields) {
    fields("name", name)("seconds", seconds)("loop", loop)("speed", speed);
    fields("tracks", tracks)("events", events)("transitions", transitions);
}

void Animator::Describe(Fields& fields) {
    fields("states", states)("transitions", transitions)("speed", speed)("scaledTime", scaledTime);
}

void Animator::Play(std::string_view state, float blendSeconds) {
    const auto found = std::ranges::find(states, state, &State::name);
    if (found == states.end()) throw std::runtime_error("The animator has no state \"" + std::string(state) + "\"");
    current = static_cast<std::size_t>(found - states.begin());
    time = 0;
    blendTime = blendSeconds;
    // Saves the pose that the old state left, for LateUpdate to blend out of.
    for (AnimationTrack& track : found->tracks) track.RememberPose();
}

std::string_view Animator::CurrentState() const {
    return current < states.size() ? states[current].name : std::string_view();
}

void Animator::SetBool(const std::string& name, bool value) {
    SetFloat(name, value ? 1 : 0);
}

bool Animator::GetBool(const std::string& name) const {
    return GetFloat(name) != 0;
}

void Animator::SetFloat(const std::string& name, float value) {
    // Also clears the trigger mark, so a name last set this way is not used up by a transition.
    parameters[name] = {value, false};
}

float Animator::GetFloat(const std::string& name, float fallback) const {
    const auto found = parameters.find(name);
    return found != parameters.end() ? found->second.value : fallback;
}

void Animator::SetTrigger(const std::string& name) {
    parameters[name] = {1, true};
}

void Animator::ResetTrigger(const std::string& name) {
    parameters.erase(name);
}

void Animator::OnEnable() {
    if (!states.empty()) Play(states.front().name);
}

void Animator::LateUpdate() {
    if (current >= states.size()) return;
    TakeTransition();

    const State& state = states[current];
    // Read after TakeTransition, since Play sets the time to 0 and the new state's events count
    // from there.
    const float before = time;
    time += (scaledTime ? Time::DeltaTime() : Time::UnscaledDeltaTime()) * speed * GetFloat(state.speed, 1);
    const float clipTime = state.loop && state.seconds > 0 ? std::fmod(time, state.seconds) : time;
    // With a blend of 0.1 s, the weight is 0.5 after 0.05 s and 1 from 0.1 s on.
    const float weight = blendTime > 0 ? Eased(Ease::InOutSine, time / blendTime) : 1;
    for (const AnimationTrack& track : state.tracks) track.Apply(clipTime, state.seconds, weight);
    RaiseEvents(before, time);
}

void Animator::TakeTransition() {
    for (const Transition& transition : transitions) {
        // Without the name check, a bool that stays true would restart the state every frame.
        if (transition.to != CurrentState() && TryTake(transition)) return;
    }
    for (const Transition& transition : states[current].transitions) {
        if (TryTake(transition)) return;
    }
}

bool Animator::TryTake(const Transition& transition) {
    if (!transition.when.empty() && !GetBool(transition.when)) return false;
    if (GetBool(transition.unless) || (transition.atEnd && time < states[current].seconds)) return false;
    // The trigger is used up only now that all conditions hold; until then it stays set.
    std::erase_if(parameters, [&](const auto& it) { return it.first == transition.when && it.second.isTrigger; });
    Play(transition.to, transition.blend);
    return true;
}

void Animator::RaiseEvents(float from, float to) {
    const State& state = states[current];
    std::vector<std::string> due;  // gathered first, as a handler may change state
    for (const ClipEvent& event : state.events) {
        const bool repeats = state.loop && state.seconds > 0;
        // The first occurrence at or after the step's beginning: in a 1 s loop, an event at 0.1
        // and a step from 0.9 to 1.2 give 0.1 + ceil(0.8) * 1 = 1.1, which is due.
        const float next = event.at + (repeats ? std::ceil((from - event.at) / state.seconds) * state.seconds : 0);
        // Half-open, so that an event on the border of two frames is raised once.
        if (next >= from && next < to) due.push_back(event.name);
    }
    for (const std::string& name : due) OnClipEvent(name);
}

}  // namespace Engine
