/*
 * Looks up the debug menu and reopens it whenever it is closed, and on a pause clears the
 * preferences under two conditions.
 */
#include "devtools/debug/HLSanityCheck.h"

#include "devtools/debug/DebugControls.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Application.h"
#include "engine/scene/Scene.h"
#include "foundation/storage/UserPrefs.h"

namespace Vessa {
namespace {

constexpr int searchEveryFrames = 20;
constexpr std::string_view gameScene = "Main";

}  // namespace

REGISTER_COMPONENT(HLSanityCheck);

void HLSanityCheck::Update() {
    if (!menu) {
        // The search covers the scene, so until the menu turns up it runs on one frame in twenty.
        if (Engine::Time::FrameCount() % searchEveryFrames == 0) menu = Engine::Scene::FindComponent<DebugControls>();
        return;
    }
    if (!menu->IsOpen()) menu->Open(true);
}

void HLSanityCheck::OnApplicationPause(bool paused) {
    if (!paused) return;
    // Deleting needs both scratch data and an active scene other than "Main"; failing either, the
    // settings stay.
    if (!Engine::Application::Current().dataIsScratch || Engine::Scene::ActiveName() == gameScene) {
        Engine::Log::Warning("HLSanityCheck keeps the settings of {}: it empties only a development scene's own",
                             Engine::Application::Current().dataPath);
        return;
    }
    UserPrefs::DeleteAll();
}

}  // namespace Vessa
