#include "flow/finish/ScreenFinishPortals.h"

#include "engine/canvas/Text.h"
#include "ui/text/Localization.h"

namespace Vessa {

REGISTER_COMPONENT(ScreenFinishPortals);

void ScreenFinishPortals::Describe(Engine::Fields& fields) {
    ScreenFinish::Describe(fields);
    fields("portalsLabel", portalsLabel)("rewardPortals", rewardPortals)("rewardChest", rewardChest);
}

void ScreenFinishPortals::Show(bool instant) {
    ScreenFinish::Show(instant);
    if (!Localization::instance) return;
    if (rewardDescriptionLabel) rewardDescriptionLabel->SetText("=");
    Localization::Localize(titleLabel, &Localization::txtRunFinished);
}

void ScreenFinishPortals::SetDetails(int levelID, int items, int multiplier, int portals) {
    ScreenFinish::SetDetails(levelID, items, multiplier);
    portalsLabel->SetText(std::to_string(portals));
    RebuildRowOf(*portalsLabel);
    if (rewardPortals) rewardPortals->SetActive(portals < allPortals);
    if (rewardChest) rewardChest->SetActive(portals == allPortals);
}

}  // namespace Vessa
