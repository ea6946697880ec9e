/*
 * Ties the slider to the record player in both directions: the player moves it until a finger
 * takes hold, and letting go sends its place back.
 */
#include "devtools/playtest/RecordingProgressBar.h"

#include "engine/gui/Gui.h"
#include "gameplay/opponents/GameRecordPlayer.h"

namespace Vessa {

void RecordingProgressBar::Update() {
    if (!sliderTouched) slider = GameRecordPlayer::Debug_GetPosition();
}

void RecordingProgressBar::OnPointerDown() {
    sliderTouched = true;
}

void RecordingProgressBar::OnPointerUp() {
    sliderTouched = false;
    GameRecordPlayer::Debug_SetPosition(slider);
}

void RecordingProgressBar::Draw(const Engine::Rect& area) {
    namespace Gui = Engine::Gui;
    Gui::Window(area, {}, [&] {
        slider = Gui::Slider(slider, 0.0f, 1.0f, {0, area.height * 0.5f});
        // The flag limits the call to the first frame of a hold.
        if (Gui::LastHeld() && !sliderTouched) OnPointerDown();
        if (Gui::LastLetGo()) OnPointerUp();
    });
}

}  // namespace Vessa
