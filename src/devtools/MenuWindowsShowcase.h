#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class Text;
}  // namespace Engine

class ScreenLivesBoostOffer;
class UIEnvironmentItem;

namespace Vessa {

class ConsentErrorWindow;
class ConsentWindow;
class HelpChangeSphereWindow;
class SelectSphereWindow;
class SphereDisplay;
class UIButton;
class UnlockAllLevelsWindow;

/// Wires the scene "MenuWindows", a page of the menu's windows that no flow of the game opens: each button opens one,
/// and what the window answers is written under the page's title. The boost offer goes through the four boosts, and
/// the world card through the states it can show.
class MenuWindowsShowcase final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Start() override;
    void Say(std::string_view words);

    void ShowConsent();
    void ShowConsentError();
    void ShowHelp();
    void ShowSelect();
    void ShowUnlock();
    void ShowNextBoost();
    void ShowNextCardState();

    Engine::Ref<UIButton> consent;
    Engine::Ref<UIButton> consentError;
    Engine::Ref<UIButton> help;
    Engine::Ref<UIButton> select;
    Engine::Ref<UIButton> unlock;
    Engine::Ref<UIButton> boost;
    Engine::Ref<UIButton> card;
    Engine::Ref<Engine::Text> answer;

    Engine::Ref<ConsentWindow> consentWindow;
    Engine::Ref<ConsentErrorWindow> consentErrorWindow;
    Engine::Ref<HelpChangeSphereWindow> helpWindow;
    Engine::Ref<SelectSphereWindow> selectWindow;
    Engine::Ref<UnlockAllLevelsWindow> unlockWindow;
    Engine::Ref<ScreenLivesBoostOffer> boostOffer;
    Engine::Ref<UIEnvironmentItem> environmentItem;

    int boostShown = -1;
    int cardState = -1;
};

}  // namespace Vessa
