// The daily and pro missions, as their manager loads them and the missions window asks of them.

#include "StoredRecord.h"
#include "engine/scene/SceneObject.h"
#include "progress/missions/MissionsManager.h"

// Hands CheckStoredRecord a callback that builds a MissionsManager, queries both mission sets,
// saves and destroys the manager, and tells whether the record was read. That answer comes from
// the settings store and not from the manager: it is true when there is no "MISSIONS_DATA.unread"
// key.
void Fuzz::Prepare() {}

void Fuzz::Read(std::string_view input) {
    using namespace Vessa;
    CheckStoredRecord({std::string(MissionsData::storageKey),
                       [] {
                           const Engine::Ref<MissionsManager> manager = MissionsManager::Create();
                           // What home and the missions window ask of any stored set.
                           for (const bool daily : {true, false}) {
                               const auto& set = daily ? manager->GetMissionsDaily() : manager->GetMissionsPro();
                               // Either no entries or exactly missionsCount of them; a partly
                               // filled set fails here.
                               Require(set.empty() || set.size() == MissionsData::missionsCount,
                                       "a set is whole or absent");
                               // What these calls answer depends on the input, so the results are
                               // dropped and the calls only have to get through it.
                               static_cast<void>(daily ? manager->GetJustCompletedMissionsDaily()
                                                       : manager->GetJustCompletedMissionsPro());
                               static_cast<void>(daily ? manager->HaveFullCompletedMissionsDaily()
                                                       : manager->HaveFullCompletedMissionsPro());
                           }
                           static_cast<void>(manager->NeedChangeMissionsDaily());
                           static_cast<void>(manager->GetDailyMissionsRemainingTime());
                           manager->UpdateShownCompletedMissionsDaily();
                           manager->UpdateShownCompletedMissionsPro();
                           manager->Save();
                           // Comes after Save, which still needs the manager; the frame then runs
                           // with it gone.
                           Engine::DestroyImmediate(manager->Object());
                           RunFrame();
                           return !Engine::SettingsStore::HasKey("MISSIONS_DATA.unread");
                       }},
                      input);
}
