/*
 * Turns what happens in a run into calls on the widgets of the shared UI. Values live in the
 * widgets and nothing is stored here, so calls can come in whatever order the run needs. The
 * exception is the player's ball in the lives display: ShowRun takes it from the SphereManager and
 * HideRun gives it back, so the two belong in pairs. The UI pointer is followed without a check
 * and has to be set beforehand, while the economy, the sphere manager and the ball in play may be
 * missing.
 */
#include "flow/run/RunHud.h"

#include "flow/home/UILifeSphereRenderer.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/UI.h"
#include "flow/run/ButtonSkip.h"
#include "flow/run/InGameNotificationHardLevel.h"
#include "flow/run/InGameNotificationLabel.h"
#include "flow/run/InGameSpheres.h"
#include "flow/run/LevelProgressDisplayTabs.h"
#include "flow/run/ScreenHelpBubble.h"
#include "flow/run/UISkipDrone.h"
#include "gameplay/ball/views/SphereManager.h"
#include "gameplay/ball/views/VisualSphereLifeController.h"
#include "gameplay/ball/views/VisualSphereView.h"
#include "progress/economy/Economy.h"
#include "progress/economy/EconomySettings.h"
#include "ui/buttons/UIButton.h"
#include "ui/displays/CoinsDisplay.h"
#include "ui/displays/LivesDisplay.h"
#include "ui/displays/SphereSprites.h"
#include "ui/displays/TicketsDisplay.h"

namespace Vessa {

void RunHud::ShowRun(int levelID, LevelBadge badge) {
    UI& ui = *shared.ui;
    ui.buttonGamePause->Show(false);
    ui.levelProgressDisplayTabs->Show(false);
    ui.levelProgressDisplayTabs->ResetProgress();
    ui.levelProgressDisplayTabs->SetLabel(fmt::format("LEVEL {}", levelID), Color::white);
    // The cast carries the badge's number over, not its name, so LevelBadge has to keep the same
    // order as LevelIcon::BadgeType.
    ui.levelProgressDisplayTabs->SetLevelDetails(levelID, static_cast<LevelIcon::BadgeType>(badge));
    ui.levelCoinsDisplay->Show(false);
    ui.levelCoinsDisplay->SetValue(0);
    ui.buttonGameSpheres->Show(false);
    ui.livesDisplay->Show(false);
    ShowLivesBall();
}

void RunHud::HideRun(bool instant) {
    UI& ui = *shared.ui;
    ui.buttonGamePause->Hide(instant);
    ui.buttonGameSpheres->Hide(instant);
    ui.livesDisplay->Hide(instant);
    ReleaseLivesBall();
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
    ui.livesDisplay->Show(state, true);
    // The balls of the row have their own visibility, apart from the button that carries them, so
    // both are switched together.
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
    shared.ui->livesDisplay->Show(false);
}

// A delay below a millisecond, such as the 0.0f of a respawn, sets the number at once; 0.3f takes
// the animated way. Without an economy the capacity is given as 0.
void RunHud::SetLives(int count, float delay) {
    constexpr float atOnce = 0.001f;  // s
    shared.ui->buttonGameSpheres->SetOccupiedSlots(count, delay);
    // The count goes up as the row fills, and a life more makes the ball in it hop.
    LivesDisplay& display = *shared.ui->livesDisplay;
    const int capacity = shared.economy ? shared.economy->GetLivesCapacity() : 0;
    delay < atOnce ? display.SetValue(count, capacity) : display.SetValueAnimated(count, capacity, delay);
}

VessaSphereModels RunHud::PlayersModel() const {
    return shared.currentSphereView ? shared.currentSphereView->GetSphereModel()
           : shared.economy         ? shared.economy->GetSelectedSphere()
                                    : VessaSphereModels::none;
}

void RunHud::ShowLivesPicture() {
    const VessaSphereModels model = PlayersModel();
    // With neither a ball in play nor an economy the model is none, and the row keeps the pictures
    // it had.
    if (model != VessaSphereModels::none) shared.ui->buttonGameSpheres->SetBallPicture(SphereSprites::GetSprite(model));
}

void RunHud::ShowLivesBall() {
    UILifeSphereRenderer* const renderer = shared.ui->lifeSphereRenderer.Get();
    // A renderer that already holds a ball is left alone. A second ShowRun without a HideRun would
    // otherwise overwrite the controller, and the first view would never get back to the
    // SphereManager.
    if (!renderer || renderer->visualSphereController || !shared.sphereManager) return;
    const VessaSphereModels model = PlayersModel();
    const Engine::Ref<VisualSphereView> view = shared.sphereManager->GetSphereView(model);
    if (!view) return;
    shared.SetupSphereProgression(*view);
    renderer->visualSphereController = SphereManager::PrepareForLifeRT(*view, renderer->GetTransform());
    renderer->visualSphereController->Show();
}

void RunHud::ReleaseLivesBall() {
    UILifeSphereRenderer* const renderer = shared.ui->lifeSphereRenderer.Get();
    if (!renderer) return;
    // The exchange empties the renderer before the view is given back. A second release then finds
    // nothing to do, and the next ShowLivesBall finds the place free.
    const auto ball = std::exchange(renderer->visualSphereController, {});
    if (ball && ball->view && shared.sphereManager) shared.sphereManager->ReleaseSphereView(ball->view);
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
    // A negative amount leaves the number as it is; the pause button passes -1 when it only wants
    // the display hidden.
    if (state && amount >= 0) tickets.SetValue(amount, EconomySettings::GetMaxTickets());
}

void RunHud::Notify(std::string_view text, Color color) {
    // There is one label for all notices, so a new text takes the place of the one before.
    InGameNotificationLabel& label = *shared.ui->inGameNotificationLabel;
    label.SetLabel(text, color);
    label.Show(false);
}

void RunHud::ShowHardLevelBanner() {
    shared.ui->inGameNotificationHardLevel->Show(false);
}

}  // namespace Vessa
