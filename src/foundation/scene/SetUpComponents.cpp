/*
 * Start-up components whose whole work happens in `Awake`. The first two then remove only
 * themselves, the third removes its whole object, and the last stays in place after wiping the
 * stored settings.
 */
#include "foundation/scene/SetUpComponents.h"

#include "engine/device/Application.h"
#include "foundation/scene/SceneExtensions.h"
#include "foundation/storage/UserPrefs.h"

REGISTER_COMPONENT(FrameRateSetter);
REGISTER_COMPONENT(ResetTransformOnAwake);
REGISTER_COMPONENT(DestroyOnAwake);
REGISTER_COMPONENT(ClearUserPrefsOnAwake);

void FrameRateSetter::Awake() {
    Engine::Application::Current().targetFrameRate = framesPerSecond;
    Destroy(*this);
}

void ResetTransformOnAwake::Awake() {
    TelvaneX::Reset_(GetTransform());
    Destroy(*this);
}

void DestroyOnAwake::Awake() {
    Destroy(Object());
}

void ClearUserPrefsOnAwake::Awake() {
    UserPrefs::DeleteAll();
}
