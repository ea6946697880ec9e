#include "flow/finish/ScreenFinishRace.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "ui/text/Localization.h"

namespace Vessa {

REGISTER_COMPONENT(ScreenFinishRace);

std::string_view ScreenFinishRace::GetSufix(int place) {
    switch (place) {
        case 1: return "st";
        case 2: return "nd";
        case 3: return "rd";
        default: return "th";
    }
}

void ScreenFinishRace::Describe(Engine::Fields& fields) {
    ScreenFinish::Describe(fields);
    fields("raceLabel", raceLabel)("raceSufixLabel", raceSufixLabel)("raceCrown", raceCrown);
}

void ScreenFinishRace::Show(bool instant) {
    ScreenFinish::Show(instant);
    if (!Localization::instance) return;
    if (rewardDescriptionLabel) rewardDescriptionLabel->SetText("=");
    Localization::Localize(titleLabel, &Localization::txtRaceFinished);
}

void ScreenFinishRace::SetDetails(int levelID, int items, int multiplier, int place) {
    ScreenFinish::SetDetails(levelID, items, multiplier);
    raceLabel->SetText(std::to_string(place));
    if (raceSufixLabel) raceSufixLabel->SetText(GetSufix(place));
    if (raceCrown) raceCrown->Object().SetActive(place == 1);
}

}  // namespace Vessa
