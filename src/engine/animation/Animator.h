#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationTrack.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays key-framed clips on transforms, going from state to state as its parameters say.
/// It begins in the first state each time it is enabled.
class Animator final : public Component {
public:
    struct ClipEvent {
        void Describe(Fields& fields);

        float at = 0;  // s
        std::string name;
    };

    /// Taken as soon as every condition that it names holds.
    struct Transition {
        void Describe(Fields& fields);

        std::string to;
        std::string when;    // a bool that is true, or a trigger, which is used up
        std::string unless;  // a bool that is false
        bool atEnd = false;  // the clip has played through
        float blend = 0.1f;  // s
    };

    struct State {
        void Describe(Fields& fields);

        std::string name;
        float seconds = 1;
        bool loop = false;
        std::string speed;  // a float parameter that scales time
        std::vector<AnimationTrack> tracks;
        std::vector<ClipEvent> events;
        std::vector<Transition> transitions;
    };

    void Describe(Fields& fields) override;

    /// Starts a state from its beginning. Throws when there is none of that name.
    void Play(std::string_view state, float blendSeconds = 0);
    [[nodiscard]] std::string_view CurrentState() const;

    void SetBool(const std::string& name, bool value);
    [[nodiscard]] bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    [[nodiscard]] float GetFloat(const std::string& name, float fallback = 0) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);

    std::vector<State> states;
    std::vector<Transition> transitions;  // from any other state
    float speed = 1;
    bool scaledTime = false;
    Event<const std::string&> OnClipEvent;

private:
    struct Parameter {
        float value = 0;
        bool isTrigger = false;
    };

    void OnEnable() override;
    void LateUpdate() override;
    /// Poses are set before any other late update reads them.
    [[nodiscard]] int ExecutionOrder() const override { return -10000; }
    void TakeTransition();
    bool TryTake(const Transition& transition);
    void RaiseEvents(float from, float to);

    std::map<std::string, Parameter> parameters;
    std::size_t current = 0;
    float time = 0;  // s in this state, over all loops
    float blendTime = 0;
};

}  // namespace Engine
