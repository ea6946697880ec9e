#pragma once

#include "engine/scene/Component.h"

namespace Vessa {

class NotificationsController;

/// A panel for development scenes that shows the reminders' authorisation and what the time away would earn.
class OfflineEarningsTestingUI final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnGui() override;

    Engine::Ref<NotificationsController> offlineEarningsController;
    /// Open as it comes; a page that holds more than the panel starts it closed, behind its corner button.
    bool isOpen = true;
};

}  // namespace Vessa
