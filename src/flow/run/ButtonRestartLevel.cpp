/*
 * Labels the restart button on showing it and switches it between its free and its paid look.
 */
#include "flow/run/ButtonRestartLevel.h"

#include "engine/canvas/Text.h"
#include "ui/rewards/RewardedAdButton.h"
#include "ui/text/Localization.h"

namespace Vessa {

REGISTER_COMPONENT(ButtonRestartLevel);

void ButtonRestartLevel::Describe(Engine::Fields& fields) {
    UIButtonShine::Describe(fields);
    fields("iconPlay", iconPlay)("iconFree", iconFree)("label", label);
}

void ButtonRestartLevel::Show(bool instant) {
    UIButtonShine::Show(instant);
    Localization::Localize(label, &Localization::txtTryAgain);
}

// Exactly one icon shows; forceAvailable follows the state, so a free restart does not depend on
// an ad.
void ButtonRestartLevel::SetFree(bool state) {
    if (iconFree) iconFree->SetActive(state);
    if (iconPlay) iconPlay->SetActive(!state);
    if (const auto ad = GetComponent<RewardedAdButton>()) ad->forceAvailable = state;
}

}  // namespace Vessa
