/*
 * Keeps channels and pending notifications as two JSON objects in memory and writes both to one
 * file after each change. Nothing here waits for a due time, so a notification stays listed until
 * it is replaced or cancelled.
 */
#include "services/notifications/LocalNotificationCenter.h"

#include "engine/core/Log.h"

namespace Vessa {

using Engine::Json;

void LocalNotificationCenter::RegisterChannel(const NotificationChannel& channel) {
    channels.Set(channel.id, Json::Object({{"name", channel.name},
                                           {"description", channel.description},
                                           {"importance", channel.importance}}));
    Write();
}

void LocalNotificationCenter::Send(const Notification& notification) {
    const std::string fireTime = notification.fireTime.ToIsoString();
    Engine::Log::Info("Notification {} is due at {}: {}", notification.id, fireTime, notification.text);
    // JSON members need text keys, so id 7 is stored under "7"; Cancel must build the key in the
    // same way to find it.
    scheduled.Set(std::to_string(notification.id), Json::Object({{"channel", notification.channel},
                                                                 {"title", notification.title},
                                                                 {"text", notification.text},
                                                                 {"smallIcon", notification.smallIcon},
                                                                 {"largeIcon", notification.largeIcon},
                                                                 {"fireTime", fireTime}}));
    Write();
}

void LocalNotificationCenter::Cancel(int id) {
    // An id that is not listed leaves the file unwritten.
    if (const std::string key = std::to_string(id); scheduled.Has(key)) {
        scheduled.Remove(key);
        Write();
    }
}

void LocalNotificationCenter::Write() {
    file.Write(Json::Object({{"channels", channels}, {"scheduled", scheduled}}));
}

}  // namespace Vessa
