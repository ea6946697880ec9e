#pragma once

#include "engine/core/Action.h"
#include "ui/framework/UIItem.h"

namespace Engine {
class Camera;
}  // namespace Engine

namespace Vessa {

class ButtonWorldsCollection;
class UIButton;
class UIButtonShine;
class UIHomeCTARenderer;
class UIRoadTripHomeButton;
class UISeasonHomeContainer;

namespace Shared {
class VessaTarget;
}

/// The side buttons of home around the ball: settings, worlds, clover, season, road trip and practice, with the
/// call to play at the ball. It forwards taps and stacks the buttons of each column by which of them are shown.
class ScreenHomeTabs final : public UIItem {
public:
    struct Actions {
        Engine::Action<> onWorlds;
        Engine::Action<> onSettings;
        Engine::Action<> onClover;
        Engine::Action<> onSeason;
        Engine::Action<> onRoadtrip;
        Engine::Action<> onPractice;
    };

    void Describe(Engine::Fields& fields) override;
    void Init() override;

    void SetActions(Actions value) { actions = std::move(value); }
    void ResetActions() { actions = {}; }
    void ShowCTA(Engine::Camera& camera, const Shared::VessaTarget& target, float delay);
    void HideCTA();
    /// `first`: the season or road-trip button is shown; `second`: the worlds button is.
    void UpdateButtonsLayout(bool first, bool second);

    Engine::Ref<UIHomeCTARenderer> homeCTARenderer;
    Engine::Ref<UIButton> buttonSettings;
    Engine::Ref<ButtonWorldsCollection> buttonWorldsCollection;
    Engine::Ref<Engine::RectTransform> buttonCloverContainer;
    /// The clover, with its leaves.
    Engine::Ref<UIButton> buttonClover;
    Engine::Ref<Engine::RectTransform> buttonPracticeContainer;
    Engine::Ref<UIButtonShine> buttonPractice;
    /// The season's button, at the bottom of the right column while the player takes part.
    Engine::Ref<UISeasonHomeContainer> uiSeasonHomeContainer;
    /// The road trip's button, in the same place, between seasons.
    Engine::Ref<UIRoadTripHomeButton> roadTripHomeButton;

private:
    void OnDisable() override;

    Actions actions;
};

}  // namespace Vessa
