#include "flow/run/RunHud.h"

#include "flow/hub/SharedData.h"
#include "flow/hub/UI.h"
#include "flow/run/ButtonSkip.h"
#include "flow/run/InGameNotificationHardLevel.h"
#include "flow/run/InGameNotificationLabel.h"
#include "flow/run/InGameSpheres.h"
#include "flow/run/LevelProgressDisplayTabs.h"
#include "flow/run/ScreenHelpBubble.h"
#include "flow/run/UISkipDrone.h"
#include "progress/economy/EconomySettings.h"
#include "ui/buttons/UIButton.h"
#include "ui/displays/CoinsDisplay.h"
#include "ui/displays/TicketsDisplay.h"

namespace Vessa {

void RunHud::ShowRun(int levelID, LevelBadge badge) {
    UI& ui = *shared.ui;
    ui.buttonGamePause->Show(false);
    ui.levelProgressDisplayTabs->Show(false);
    ui.levelProgressDisplayTabs->ResetProgress();
    ui.levelProgressDisplayTabs->SetLabel(fmt::format("LEVEL {}", levelID), Color::white);
    ui.levelProgressDisplayTabs->SetLevelDetails(levelID, static_cast<LevelIcon::BadgeType>(badge));
    ui.levelCoinsDisplay->Show(false);
    ui.levelCoinsDisplay->SetValue(0);
    ui.buttonGameSpheres->Show(false);
}

void RunHud::HideRun(bool instant) {
    UI& ui = *shared.ui;
    ui.buttonGamePause->Hide(instant);
    ui.buttonGameSpheres->Hide(instant);
    ui.ingameTickets->Hide(instant);
    ui.levelProgressDisplayTabs->Hide(instant);
    ui.levelCoinsDisplay->Hide(instant);
    ui.buttonSkip->Hide(instant);
    ui.buttonSkipActivateDrone->Hide(instant);
    ui.buttonSkipUseDrone->Hide(instant);
    ui.uiSkipDrone->SetActive(false);
    ui.screenHelpBubble->Hide(instant);
}

void RunHud::ShowPlayButtons(bool state) {
    UI& ui = *shared.ui;
    ui.buttonGamePause->Show(state, true);
    ui.buttonGameSpheres->Show(state, true);
    SetLivesVisible(state);
}

void RunHud::SetProgress(float progress01) {
    shared.ui->levelProgressDisplayTabs->SetProgress(progress01);
}

void RunHud::ResetProgress() {
    shared.ui->levelProgressDisplayTabs->ResetProgress();
}

void RunHud::SetLevelCoins(int coins, bool animated) {
    CoinsDisplay& display = *shared.ui->levelCoinsDisplay;
    animated ? display.SetValueAnimated(coins, 0.0f) : display.SetValue(coins);
}

void RunHud::ShowLives() {
    shared.ui->buttonGameSpheres->Show(false);
}

void RunHud::SetLives(int count, float delay) {
    shared.ui->buttonGameSpheres->SetOccupiedSlots(count, delay);
}

void RunHud::SetLivesVisible(bool state) {
    shared.ui->buttonGameSpheres->SetBallsVisible(state);
}

Vector3 RunHud::SlotScreenPoint(int slot) const {
    return shared.ui->buttonGameSpheres->SlotScreenPoint(slot);
}

void RunHud::ShowTickets(bool state, int amount) {
    TicketsDisplay& tickets = *shared.ui->ingameTickets;
    tickets.Show(state, false);
    if (state && amount >= 0) tickets.SetValue(amount, EconomySettings::GetMaxTickets());
}

void RunHud::Notify(std::string_view text, Color color) {
    InGameNotificationLabel& label = *shared.ui->inGameNotificationLabel;
    label.SetLabel(text, color);
    label.Show(false);
}

void RunHud::ShowHardLevelBanner() {
    shared.ui->inGameNotificationHardLevel->Show(false);
}

}  // namespace Vessa
