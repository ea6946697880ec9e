/*
 * Keeps a slider over its target ball through BallMarker's Follow, and hides it while there is no
 * target or no bomb.
 */
#include "flow/races/PlayerProgress.h"

#include "engine/canvas/controls/Slider.h"
#include "engine/scene/SceneObject.h"
#include "foundation/ball/VessaTarget.h"

namespace Vessa {

REGISTER_COMPONENT(PlayerProgress);

void PlayerProgress::Describe(Engine::Fields& fields) {
    BallMarker::Describe(fields);
    fields("slider", slider);
}

void PlayerProgress::SetSliderValue(float value) {
    if (slider) slider->SetValue(value);
}

void PlayerProgress::Update() {
    if (!slider) return;
    if (!vessaTarget || !vessaTarget->powerBomb) {
        slider->Object().SetActive(false);
        return;
    }
    // When Follow returns false, the slider keeps the visibility it had.
    if (Follow(1.2f)) slider->Object().SetActive(!isOusideView);
}

}  // namespace Vessa
