#pragma once

#include <string>

#include "engine/core/DateTime.h"

namespace Vessa {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 0;
};

struct Notification {
    int id = 0;
    std::string channel;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    Engine::DateTime fireTime;  // local time
};

/// The device's scheduled notifications.
class NotificationCenter {
public:
    virtual ~NotificationCenter() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Replaces a pending one of the same id.
    virtual void Send(const Notification& notification) = 0;
    virtual void Cancel(int id) = 0;
};

}  // namespace Vessa
