#pragma once

#include "engine/scene/Component.h"

namespace Vessa {

/// Schedules reminders to come back when the player leaves, and takes them back when they return.
class NotificationsController final : public Engine::Component {
public:
    /// Makes the controller on an object of its own and runs its `Init`, for the loading state to hand to the hub.
    static Engine::Ref<NotificationsController> Create();

    /// Loads the record, registers the channel and cancels the last run's reminders, once.
    void Init();

    bool HasAuthorisation() const { return persistentData.hasAuthorisation; }
    bool DidRequestAuthorisation() const { return persistentData.didRequestAuthorisation; }
    /// No dialog is shown: asking counts as being allowed.
    void RequestAutorization();
    /// The coins that the time away would be worth. Only a debug panel shows them.
    int GetCurrentOfflineEarningsForLevel(int currentLevel) const;

private:
    struct NotificationsData {
        static constexpr std::string_view ppKey = "NOTIF_DATA";

        void Describe(Engine::Fields& fields);

        std::string iosDeviceToken;
        std::string androidDeviceToken;
        bool didRequestAuthorisation = false;
        bool hasAuthorisation = false;
    };

    void OnApplicationPause(bool paused) override;

    NotificationsData persistentData;
    bool didInit = false;
};

}  // namespace Vessa
