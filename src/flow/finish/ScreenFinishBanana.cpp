/*
 * Adds a banana count to the finish window and puts its own title and description over the base's.
 */
#include "flow/finish/ScreenFinishBanana.h"

#include "engine/canvas/Text.h"
#include "ui/text/Localization.h"

namespace Vessa {

REGISTER_COMPONENT(ScreenFinishBanana);

void ScreenFinishBanana::Describe(Engine::Fields& fields) {
    ScreenFinish::Describe(fields);
    fields("bananaLabel", bananaLabel);
}

void ScreenFinishBanana::Show(bool instant) {
    ScreenFinish::Show(instant);
    if (!Localization::instance) return;
    // The base Show has just written its own caption into this label, so the equals sign has to
    // come after it.
    if (rewardDescriptionLabel) rewardDescriptionLabel->SetText("=");
    Localization::Localize(titleLabel, &Localization::txtRunFinished);
}

void ScreenFinishBanana::SetDetails(int levelID, int items, int multiplier, int bananas) {
    ScreenFinish::SetDetails(levelID, items, multiplier);
    bananaLabel->SetText(std::to_string(bananas));
    RebuildRowOf(*bananaLabel);
}

}  // namespace Vessa
