// The collection of worlds, as its manager loads and checks it.

#include "StoredRecord.h"
#include "engine/scene/SceneObject.h"
#include "progress/worlds/WorldsCollectionManager.h"

void Fuzz::Prepare() {}

void Fuzz::Read(std::string_view input) {
    using namespace Vessa;
    CheckStoredRecord({std::string(WorldsCollectionUserData::storageKey),
                       [] {
                           const Engine::Ref<WorldsCollectionManager> manager = WorldsCollectionManager::Create();
                           // What the screens ask of it must hold for any stored collection.
                           Require(manager->GetWorldUserData(0).isUnlocked, "the first world is open");
                           static_cast<void>(manager->GetCurrentWorldID());
                           static_cast<void>(manager->GetUserTotalCards());
                           manager->SetCurrentWorld(manager->GetCurrentWorld());
                           Engine::DestroyImmediate(manager->Object());
                           // As in the game, a frame passes before the next one is made.
                           RunFrame();
                           return !Engine::SettingsStore::HasKey("WDSCOLL_DATA.unread");
                       }},
                      input);
}
