#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/Action.h"
#include "ui/framework/UIItem.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Vessa {

class UIButton;

/// A world is unlocked: its name over the camera's flight into it, and a button that brings it home.
class ScreenWorldsCollectionUnlockWorld final : public UIItem {
public:
    static constexpr float revealDelay = 0.666f;

    void Describe(Engine::Fields& fields) override;
    void Init() override;
    /// The button comes a moment later, so that the world is seen first.
    void SetActions(Engine::Action<> onContinue);
    void SetWorldName(std::string_view name);

    Engine::Action<> OnContinue;
    Engine::Ref<UIButton> buttonContinue;
    Engine::Ref<Engine::Text> buttonContinueLabel;
    Engine::Ref<Engine::Text> worldLabel;

private:
    void OnDisable() override;

    Engine::Tween pendingReveal;
};

}  // namespace Vessa
