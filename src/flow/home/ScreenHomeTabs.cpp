/*
 * Connects home's buttons to the callbacks in `actions`, places two of the side buttons and passes
 * the call to action on to its renderer. The season button, the road trip button and the renderer
 * are optional, whereas the other buttons must be set before Init.
 */
#include "flow/home/ScreenHomeTabs.h"

#include "engine/canvas/RectTransform.h"
#include "flow/home/UIHomeCTARenderer.h"
#include "flow/roadtrip/RoadTripScreens.h"
#include "flow/season/SeasonScreens.h"
#include "ui/buttons/ButtonWorldsCollection.h"

namespace Vessa {

REGISTER_COMPONENT(ScreenHomeTabs);

namespace {
// The heights of the first and second slot of a side column.
constexpr float firstSlot = 250.0f;
constexpr float secondSlot = 420.0f;
}  // namespace

void ScreenHomeTabs::Describe(Engine::Fields& fields) {
    fields("homeCTARenderer", homeCTARenderer)("buttonSettings", buttonSettings);
    fields("buttonWorldsCollection", buttonWorldsCollection)("buttonCloverContainer", buttonCloverContainer);
    fields("buttonClover", buttonClover)("buttonPracticeContainer", buttonPracticeContainer);
    fields("buttonPractice", buttonPractice)("uiSeasonHomeContainer", uiSeasonHomeContainer);
    fields("roadTripHomeButton", roadTripHomeButton);
}

void ScreenHomeTabs::Init() {
    // Each handler reads `actions` when tapped, so callbacks assigned after Init still take
    // effect.
    buttonSettings->AddListener(*this, [this] { actions.onSettings(); });
    buttonWorldsCollection->AddListener(*this, [this] { actions.onWorlds(); });
    buttonClover->AddListener(*this, [this] { actions.onClover(); });
    buttonPractice->AddListener(*this, [this] { actions.onPractice(); });
    if (uiSeasonHomeContainer) uiSeasonHomeContainer->SetAction({*this, [this] { actions.onSeason(); }});
    if (roadTripHomeButton) roadTripHomeButton->SetAction({*this, [this] { actions.onRoadtrip(); }});
    UIItem::Init();
}

void ScreenHomeTabs::ShowCTA(Engine::Camera& camera, const Shared::VessaTarget& target, float delay) {
    if (homeCTARenderer) homeCTARenderer->Show(camera, target, delay);
}

void ScreenHomeTabs::HideCTA() {
    if (homeCTARenderer) homeCTARenderer->Hide();
}

// Each flag moves one button up to the second slot: `first` the practice button, `second` the
// clover button. With first true and second false, practice sits at 420 and clover at 250.
void ScreenHomeTabs::UpdateButtonsLayout(bool first, bool second) {
    buttonCloverContainer->SetAnchoredPosition({0.0f, second ? secondSlot : firstSlot});
    buttonPracticeContainer->SetAnchoredPosition({0.0f, first ? secondSlot : firstSlot});
}

void ScreenHomeTabs::OnDisable() {
    UIItem::OnDisable();
    // The call to action is hidden along with the screen, so it has to be asked for again through
    // ShowCTA.
    HideCTA();
}

}  // namespace Vessa
