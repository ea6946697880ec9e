#include "flow/hub/SharedData.h"
#include "gameplay/ball/Gameplay.h"
#include "gameplay/camera/CameraOperator.h"
#include "gameplay/environment/EnvironmentSetter.h"

namespace Vessa {

void SharedData::SetUpEnvironment(std::string_view environmentID) {
    EnvironmentSetter& environment = EnvironmentSetter::instance();
    environment.SetUpEnvironment(environmentID);
    environment.RefreshEnvironmentFX(gameplay->GetVessaTarget(), gameplay->GetCameraOperator()->theCamera);
}

}  // namespace Vessa
