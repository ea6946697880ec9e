#pragma once

#include "services/DataFile.h"
#include "services/notifications/NotificationCenter.h"

namespace Vessa {

/// A desktop shows no reminders for a closed game, so the pending ones are only listed in notifications.json.
class LocalNotificationCenter final : public NotificationCenter {
public:
    void RegisterChannel(const NotificationChannel& channel) override;
    void Send(const Notification& notification) override;
    void Cancel(int id) override;

private:
    void Write();

    DataFile file{"notifications.json"};
    // Both by id.
    Engine::Json channels = Engine::Json::Object();
    Engine::Json scheduled = Engine::Json::Object();
};

}  // namespace Vessa
