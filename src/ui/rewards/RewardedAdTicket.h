#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
}  // namespace Engine

/// The ticket on a rewarded offer's button. It pops in, and then wiggles now and then.
class RewardedAdTicket final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void SetActive(bool state, float showDelay);

private:
    void OnDisable() override { tween.Kill(); }
    void StartIdle();
    void SetTicketAlpha(float value);

    Engine::Ref<Engine::Image> ticketImage;
    Engine::Tween tween;
};
