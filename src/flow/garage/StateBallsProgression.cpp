/*
 * Points the shared garage at its own page, camera mode and reported name, through the SetupViews
 * hook that Enter calls.
 */
#include "flow/garage/StateBallsProgression.h"

#include "flow/hub/SharedData.h"
#include "flow/hub/UI.h"

namespace Vessa {

void StateBallsProgression::SetupViews() {
    currentScreen = shared.ui->screenBallsProgression;
    cameraMode = CameraMode::ballsProgression;
    typeName = "StateBallsProgression";
}

}  // namespace Vessa
