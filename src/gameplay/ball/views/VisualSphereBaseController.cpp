/*
 * Passes showing, hiding and visibility on to the ball's view, and does nothing while no view is
 * set; derived controllers may extend hiding.
 */
#include "gameplay/ball/views/VisualSphereBaseController.h"

#include "gameplay/ball/views/VisualSphereView.h"

namespace Vessa {

REGISTER_COMPONENT(VisualSphereBaseController);

void VisualSphereBaseController::Hide() {
    if (view) view->SetActive(false);
}

void VisualSphereBaseController::Show() {
    if (view) view->SetActive(true);
}

void VisualSphereBaseController::SetVisible(bool visible) {
    if (view) view->SetVisible(visible);
}

}  // namespace Vessa
