#pragma once

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"

/// Hands the main camera to every bonus portal in the scene half a second after the start, so that their windows
/// follow it in a scene that has no level run to do so.
class BonusLevelPortalCameraSetter final : public Engine::Component {
private:
    void Start() override { StartRoutine(SetCameras()); }
    Engine::Routine SetCameras();
};
