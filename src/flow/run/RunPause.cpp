/*
 * Connects the pause button and the pause screen to the run. SetActive hangs the handlers on the
 * widgets and takes them off again; pausing and resuming then mirror each other across the HUD,
 * the sound and the run itself. Volumes are kept by the SoundController, and the toggles are
 * redrawn from it after each change, so no copy here can go stale.
 */
#include "flow/run/RunPause.h"

#include "flow/hub/SharedData.h"
#include "flow/hub/UI.h"
#include "flow/run/ScreenPause.h"
#include "flow/run/StateGame.h"
#include "gameplay/ball/Gameplay.h"
#include "gameplay/ball/views/VisualSphereGameController.h"
#include "gameplay/sound/SoundController.h"
#include "ui/buttons/UIButton.h"

namespace Vessa {
namespace {
constexpr float audible = 0.5f;  // a volume above it counts as on
}  // namespace

void RunPause::SetActive(bool active) {
    UI& ui = *run.Shared().ui;
    if (active) {
        ui.buttonGamePause->SetAction({run, [this] { GameUI_OnPause(); }});
        // The campaign's pause screen offers no way out of the level, nor a restart.
        ui.screenPause->SetActions({run, [this] { ScreenPause_OnResume(); }}, {},
                                   {run, [this] { ScreenPause_OnMusic(); }}, {run, [this] { ScreenPause_OnSound(); }},
                                   {});
    } else {
        // The handlers capture this object, so empty actions replace them and the widgets hold no
        // call into a run that is no longer active.
        ui.buttonGamePause->SetAction({});
        ui.screenPause->SetActions({}, {}, {}, {}, {});
    }
}

void RunPause::GameUI_OnPause() {
    SharedData& shared = run.Shared();
    if (shared.soundController) shared.soundController->OnPause();
    LandFlights();
    run.hud.ShowPlayButtons(false);
    run.hud.ShowTickets(false, -1);
    RefreshToggles();
    shared.ui->screenPause->Show(false);
    // The clock stops last, once flights have landed and the screen has been asked to show.
    run.Pause(true);
}

void RunPause::ScreenPause_OnResume() {
    SharedData& shared = run.Shared();
    run.hud.ShowPlayButtons(true);
    run.checkpoints.UpdateSpawnpointSpheresStates(true);
    shared.ui->screenPause->Hide(false);
    if (shared.soundController) shared.soundController->OnResume();
    run.Pause(false);
}

void RunPause::ScreenPause_OnMusic() {
    if (SoundController* sound = run.Shared().soundController.Get()) {
        // A tap is a switch between silence and full volume: 0.8 goes to 0, while 0.3 counts as
        // off and goes to 1.
        sound->SetMusicVolume(sound->MusicVolume() > audible ? 0.0f : 1.0f);
    }
    RefreshToggles();
}

void RunPause::ScreenPause_OnSound() {
    if (SoundController* sound = run.Shared().soundController.Get()) {
        sound->SetSoundVolume(sound->SoundVolume() > audible ? 0.0f : 1.0f);
    }
    RefreshToggles();
}

void RunPause::RefreshToggles() {
    const SoundController* sound = run.Shared().soundController.Get();
    // Without a SoundController both toggles are drawn as on.
    run.Shared().ui->screenPause->SetToggles(!sound || sound->MusicVolume() > audible,
                                             !sound || sound->SoundVolume() > audible);
}

// Changes only what is on the screen. Unlike GameUI_OnPause and ScreenPause_OnResume, it neither
// pauses or continues the run nor tells the SoundController, so that is left to the caller.
void RunPause::ShowScreen(bool state) {
    if (state) LandFlights();
    run.hud.ShowPlayButtons(!state);
    if (state) RefreshToggles();
    run.Shared().ui->screenPause->Show(state, true);
}

void RunPause::LandFlights() {
    run.checkpoints.LandFlights();
    const Gameplay* const gameplay = run.Shared().gameplay.Get();
    if (const auto ball = gameplay ? gameplay->GetVisualSphereGameController() : nullptr) ball->FinishArriveAnimation();
}

bool RunPause::IsScreenVisible() const {
    return run.Shared().ui->screenPause->isVisible;
}

}  // namespace Vessa
