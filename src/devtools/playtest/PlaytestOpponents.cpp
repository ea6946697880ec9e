/*
 * Stops the learned agents first and then resets each opponent's ball, so the places set here are
 * the last ones written.
 */
#include "devtools/playtest/PlaytestOpponents.h"

#include "engine/scene/SceneObject.h"
#include "foundation/ball/VessaTarget.h"
#include "gameplay/ball/views/VisualSphereGameController.h"
#include "gameplay/ball/views/VisualSphereView.h"
#include "gameplay/opponents/learned/MLEnvironmentModel.h"

namespace Vessa {

void ShowOpponentsAtStart(AI::MLEnvironmentModel& model, const OpponentStartLocations& opponents) {
    model.ActivateAgents(false);
    model.ResetAgentPositions();
    for (const auto& [controller, place] : opponents) {
        // An entry without a ball is skipped. A ball without a target is still shown and stilled
        // below, but its position is left as it is.
        if (!controller) continue;
        if (controller->view) controller->view->LoadVisuals();
        if (const auto target = controller->GetVessaTarget()) {
            target->position = place.position;
            target->inRaceFinished = false;
            target->inRaceFinishTime = -1.0f;
        }
        controller->Object().SetActive(true);
        controller->StopAnimations();
    }
}

}  // namespace Vessa
