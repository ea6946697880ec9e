/*
 * Passes presses on the pause dialog's buttons to the owner's callbacks and changes nothing about
 * the run itself. Init connects the buttons, and SetActions stores the callbacks and decides from
 * them whether quit and restart are visible. The labels are localized again on each Show.
 */
#include "flow/run/ScreenPause.h"

#include "engine/canvas/Text.h"
#include "ui/buttons/UIButton.h"
#include "ui/buttons/UIButtonToggle.h"
#include "ui/text/Localization.h"

namespace Vessa {

REGISTER_COMPONENT(ScreenPause);

void ScreenPause::Describe(Engine::Fields& fields) {
    UIWindow::Describe(fields);
    fields("buttonResume", buttonResume)("buttonQuit", buttonQuit)("buttonRestart", buttonRestart);
    fields("buttonMusic", buttonMusic)("buttonSound", buttonSound)("buttonResumeLabel", buttonResumeLabel);
    fields("buttonQuitLabel", buttonQuitLabel)("buttonRestartLabel", buttonRestartLabel);
}

void ScreenPause::Init() {
    buttonResume->AddListener(*this, &ScreenPause::OnButtonResume);
    // Quit and restart may be absent from the dialog, so they are tested wherever they are used;
    // resume, music and sound must be bound.
    if (buttonQuit) buttonQuit->AddListener(*this, &ScreenPause::OnButtonQuit);
    if (buttonRestart) buttonRestart->AddListener(*this, &ScreenPause::OnButtonRestart);
    buttonMusic->AddListener(*this, &ScreenPause::OnButtonMusic);
    buttonSound->AddListener(*this, &ScreenPause::OnButtonSound);
    UIWindow::Init();
}

void ScreenPause::Show(bool instant) {
    UIWindow::Show(instant);
    Localization::Localize(buttonResumeLabel, &Localization::txtContinue);
    Localization::Localize(buttonQuitLabel, &Localization::txtExit);
    Localization::Localize(buttonRestartLabel, &Localization::txtRestartLevel);
}

// Replaces all five callbacks together, so an owner that wants to change one has to pass the
// others again.
void ScreenPause::SetActions(Engine::Action<> resume, Engine::Action<> quit, Engine::Action<> music,
                             Engine::Action<> sound, Engine::Action<> restart) {
    onResume = std::move(resume);
    onQuit = std::move(quit);
    onMusic = std::move(music);
    onSound = std::move(sound);
    onRestart = std::move(restart);
    // Tests the stored member, since the parameter has been moved from by now. With no quit
    // callback the button is hidden, and a later call that gives one shows it again.
    if (buttonQuit) buttonQuit->Show(static_cast<bool>(onQuit), true);
    if (buttonRestart) buttonRestart->Show(static_cast<bool>(onRestart), true);
}

// The press handlers only call back and do not set the toggles, so the owner reports the new state
// through here.
void ScreenPause::SetToggles(bool musicOn, bool soundOn) {
    buttonMusic->SetToggle(musicOn);
    buttonSound->SetToggle(soundOn);
}

void ScreenPause::OnButtonResume() {
    if (onResume) onResume();
}

void ScreenPause::OnButtonQuit() {
    if (onQuit) onQuit();
}

void ScreenPause::OnButtonRestart() {
    if (onRestart) onRestart();
}

void ScreenPause::OnButtonMusic() {
    if (onMusic) onMusic();
}

void ScreenPause::OnButtonSound() {
    if (onSound) onSound();
}

}  // namespace Vessa
