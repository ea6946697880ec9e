/*
 * Ties the drone's use button to the run's camera, and shows or hides the whole element through
 * its scene object.
 */
#include "flow/run/UISkipDrone.h"

#include "engine/canvas/Canvas.h"
#include "engine/render/Camera.h"
#include "gameplay/drone/SkipDrone.h"
#include "ui/buttons/UIButton.h"

namespace Vessa {

REGISTER_COMPONENT(UISkipDrone);

void UISkipDrone::Describe(Engine::Fields& fields) {
    fields("canvas", canvas)("buttonUseDrone", buttonUseDrone);
}

void UISkipDrone::PrepareForGame(Engine::Ref<Engine::Camera> camera) {
    gameCamera = camera;
    if (canvas) {
        canvas->SetCamera(gameCamera);
        canvas->planeDistance = 1.0f;
    }
    // The button must be assigned before this call, whereas the canvas may be empty.
    buttonUseDrone->Hide(true);
}

void UISkipDrone::SetActive(bool state) {
    Object().SetActive(state);
}

}  // namespace Vessa
