/*
 * Sets up just enough shared data for two debug views to work on their own: an economy built on
 * the worlds manager, and a sample race whose watch action only stores a line of text, which OnGui
 * then draws.
 */
#include "devtools/DebugViewsShowcase.h"

#include "devtools/debug/InGameRaceReplay.h"
#include "engine/core/Format.h"
#include "engine/device/Screen.h"
#include "engine/gui/Gui.h"
#include "engine/scene/ComponentType.h"
#include "flow/hub/SharedData.h"
#include "flow/loading/DebugViewUserInventory.h"
#include "progress/economy/Economy.h"
#include "progress/worlds/WorldsCollectionManager.h"

REGISTER_COMPONENT(DebugViewsShowcase);

// Defined here, where SharedData is a complete type, as the unique_ptr needs in order to destroy
// it.
DebugViewsShowcase::DebugViewsShowcase() = default;
DebugViewsShowcase::~DebugViewsShowcase() = default;

void DebugViewsShowcase::Start() {
    using namespace Vessa;
    shared = std::make_unique<SharedData>();
    shared->worldsManager = WorldsCollectionManager::Create();
    shared->economy = shared->Keep(std::make_shared<Economy>());
    shared->economy->Init(shared->worldsManager);
    DebugViewUserInventory::Create(shared->economy);

    if (!InGameRaceReplay::isActive) return;
    InGameRaceReplay::race = BackendRace{.UserName = "Ada", .Track = 3, .TrackVersion = 1, .Time = 41250};
    // The race's time is in milliseconds, so 41250 is shown as 41.25 s.
    InGameRaceReplay::StartWatchRace = [this](const BackendRace& race) {
        watching = fmt::format("Watching {}'s race on track {}: {:.2f} s", race.UserName, race.Track,
                               static_cast<float>(race.Time) / 1000.0f);
    };
}

void DebugViewsShowcase::OnGui() {
    if (watching.empty()) return;
    const Vector2 screen = Engine::Screen::Size();
    Engine::Gui::Label({screen.x * 0.18f, screen.y / 7, screen.x * 0.8f, screen.y / 14}, watching);
}
