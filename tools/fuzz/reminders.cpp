// The reminders' record: whether the player was asked and allowed, read as the notifications' controller starts.

#include "StoredRecord.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/SceneObject.h"
#include "flow/notifications/NotificationsController.h"

void Fuzz::Prepare() {}

void Fuzz::Read(std::string_view input) {
    using namespace Vessa;
    CheckStoredRecord({"NOTIF_DATA",
                       [] {
                           const Engine::Ref<NotificationsController> controller = NotificationsController::Create();
                           Require(controller->DidRequestAuthorisation(), "a started controller has asked");
                           // Leaving and coming back schedules and cancels the reminders from what was read.
                           Engine::SceneGraph::AnnouncePause(true);
                           Engine::SceneGraph::AnnouncePause(false);
                           Engine::DestroyImmediate(controller->Object());
                           RunFrame();
                           return !Engine::SettingsStore::HasKey("NOTIF_DATA.unread");
                       }},
                      input);
}
