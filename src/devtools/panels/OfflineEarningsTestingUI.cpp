/*
 * Draws a full-screen panel, or only its corner button while closed. Sizes build on a unit of one
 * hundredth of the screen's width, and what the panel shows is asked of the controller afresh on
 * each pass.
 */
#include "devtools/panels/OfflineEarningsTestingUI.h"

#include "engine/device/Screen.h"
#include "engine/gui/Gui.h"
#include "flow/notifications/NotificationsController.h"

namespace Vessa {
namespace {

using namespace Engine;

const char* Spelled(bool value) {
    return value ? "True" : "False";
}

}  // namespace

REGISTER_COMPONENT(OfflineEarningsTestingUI);

void OfflineEarningsTestingUI::Describe(Fields& fields) {
    fields("offlineEarningsController", offlineEarningsController)("isOpen", isOpen);
}

void OfflineEarningsTestingUI::OnGui() {
    const Vector2 screen = Screen::Size();
    const float unit = std::floor(screen.x / 100.0f);
    const Rect corner{screen.x - 10 * unit, 0, 10 * unit, 10 * unit};
    const auto line = [&](float number) { return Rect{unit, (1 + 11 * number) * unit, 100 * unit, 10 * unit}; };
    Gui::SetFontSize(screen.y / 30.0f);
    if (!isOpen) {
        isOpen = Gui::Button(corner, "Ads");
        return;
    }

    // The reference must be set by the time the panel is open; the closed panel doesn't touch it.
    NotificationsController& controller = *offlineEarningsController;
    Gui::Style centred;
    centred.align = Vector2(0.5f, 0.0f);
    Gui::Box({0, 0, screen.x, screen.y});
    isOpen = !Gui::Button(corner, "X");
    Gui::Label(line(1),
               fmt::format("Auth:request {}, granted {}", Spelled(controller.DidRequestAuthorisation()),
                           Spelled(controller.HasAuthorisation())),
               centred);
    if (Gui::Button(line(2), "Request authorisation")) controller.RequestAutorization();
    Gui::Label(line(3), fmt::format("{} earnings!", controller.GetCurrentOfflineEarningsForLevel(0)), centred);
}

}  // namespace Vessa
