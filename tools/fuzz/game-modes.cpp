// The game-mode offers, as the cards tab loads them and deals from them.

#include "StoredRecord.h"
#include "engine/scene/SceneObject.h"
#include "progress/economy/GameModesManager.h"

// Stores the input as the game-mode record and has CheckStoredRecord load it through the manager,
// which must answer within bounds whatever the text held. The manager is saved and destroyed in
// each pass, so that the next pass makes a new one from the text then in the store.
void Fuzz::Prepare() {}

void Fuzz::Read(std::string_view input) {
    using namespace Vessa;
    CheckStoredRecord({std::string(GameModesManager::storageKey),
                       [] {
                           const Engine::Ref<GameModesManager> manager = GameModesManager::instance();
                           // What the cards tab asks of any stored record, without changing it.
                           const auto [first, second] = manager->GetLastOptions();
                           Require(first == GameMode::none || first <= GameMode::Football, "a known first option");
                           Require(second == GameMode::none || second <= GameMode::Football, "a known second option");
                           for (const GameMode mode : GameModesManager::allModes) {
                               const int weight = manager->GetWeight(mode);
                               // SuperBonus must weigh exactly -1, and every other mode from 0 to
                               // 5.
                               Require(mode == GameMode::SuperBonus ? weight == -1 : weight >= 0 && weight <= 5,
                                       "a weight within its bounds");
                           }
                           // The answer may be either; the call only has to get through with any
                           // record.
                           static_cast<void>(manager->IsLastSelectedOptionPlayed());
                           manager->Save();
                           // Destroyed at once, after the save that still needs it.
                           Engine::DestroyImmediate(manager->Object());
                           RunFrame();
                           return !Engine::SettingsStore::HasKey("GAMEMODES_DATA.unread");
                       }},
                      input);
}
