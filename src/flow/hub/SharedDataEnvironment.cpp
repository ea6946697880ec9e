/*
 * Sets up the surroundings of the current world, then refreshes their effects with the ball's
 * target and the game camera.
 */
#include "flow/hub/SharedData.h"
#include "gameplay/ball/Gameplay.h"
#include "gameplay/camera/CameraOperator.h"
#include "gameplay/environment/EnvironmentSetter.h"
#include "progress/economy/Economy.h"
#include "progress/worlds/WorldsCollectionManager.h"

namespace Vessa {

void SharedData::SetUpEnvironment() {
    EnvironmentSetter& environment = EnvironmentSetter::instance();
    environment.SetUpEnvironment(worldsManager ? worldsManager->GetCurrentWorldID()
                                               : Economy::defaultWordNameCapitalized);
    // Both arguments come from gameplay, so this step is skipped until it is loaded.
    if (gameplay)
        environment.RefreshEnvironmentFX(gameplay->GetVessaTarget(), gameplay->GetCameraOperator()->theCamera);
}

}  // namespace Vessa
