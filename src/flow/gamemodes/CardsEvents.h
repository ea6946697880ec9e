#pragma once

#include <string>

#include "engine/core/Action.h"
#include "engine/scene/Component.h"

namespace Engine {
class Animator;
}  // namespace Engine

namespace Vessa {

/// Passes on what the pick-a-game cards' clips mark: the shuffle begins, each card lands, the idle sway starts.
/// It listens to the animator on its own object, whose events bear these names.
class CardsEvents final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void ArrivedCard1();
    void ArrivedCard2();
    void StartShuffle();
    void IdleStarted() {}

    Engine::Action<> OnArrivedCard1;
    Engine::Action<> OnArrivedCard2;

private:
    void Awake() override;
    void OnClipEvent(const std::string& name);

    Engine::Ref<Engine::Animator> animator;
};

}  // namespace Vessa
