/*
 * Finds the group that the current level belongs to, numbers the slots from there and gives each a
 * look. One tween pulses the current slot on request. It is stopped and all scales are reset
 * before each new setup and on disabling, so no slot is left enlarged.
 */
#include "ui/displays/LevelsGroupDisplay.h"

#include "engine/canvas/Text.h"
#include "ui/text/Localization.h"

namespace Vessa {

REGISTER_COMPONENT(LevelsGroupLevel);
REGISTER_COMPONENT(LevelsGroupDisplay);

void LevelsGroupLevel::Describe(Engine::Fields& fields) {
    fields("bgContainer", bgContainer)("bgDone", bgDone)("bgCurrent", bgCurrent)("bgNext", bgNext)("bgCoin", bgCoin);
    fields("iconCheck", iconCheck)("labelNumber", labelNumber);
}

void LevelsGroupLevel::Show(int number, Look look) {
    labelNumber->text = std::to_string(number);
    labelNumber->Object().SetActive(look != Look::Done);
    iconCheck->SetActive(look == Look::Done);
    bgDone->SetActive(look == Look::Done);
    bgCurrent->SetActive(look == Look::Current);
    bgNext->SetActive(look == Look::Next);
    bgCoin->SetActive(look == Look::Coin);
}

void LevelsGroupDisplay::Describe(Engine::Fields& fields) {
    fields("levels", levels)("label", label);
}

// `isBonus` changes only the title and its colour; the coin slot follows from the number alone.
void LevelsGroupDisplay::SetCurrentLevel(int currentLevelID, bool isFinished, bool isBonus, bool animate) {
    using Look = LevelsGroupLevel::Look;
    StopPulse();
    if (label) {
        const std::string title = isBonus ? Localization::Get(&Localization::txtBonusLevel, "BONUS LEVEL")
                                          : Localization::Get(&Localization::txtLevel, "LEVEL");
        label->text = fmt::format("{} {}", title, currentLevelID);
        label->color = isBonus ? Color::Hex(0xFFEB04) : Color::white;
    }

    // One less than the group's first level, by integer division: level 7 gives 6 / 4 * 4 = 4, and
    // the slots become 5, 6, 7 and 8. Levels count from 1.
    int number = (currentLevelID - 1) / groupSize * groupSize;
    for (const auto& slot : levels) {
        const bool isCurrent = ++number == currentLevelID;
        const bool isDone = number < currentLevelID || (isCurrent && isFinished);
        // The coin wins over the current look, and done wins over both. At level 7, unfinished, 5
        // and 6 are done, 7 is current and 8 has the coin.
        const Look ahead = number % groupSize == 0 ? Look::Coin : (isCurrent ? Look::Current : Look::Next);
        slot->Show(number, isDone ? Look::Done : ahead);
        if (!isCurrent || !animate) continue;
        tween.Start(*this)
            .Scale(slot->bgContainer, 1.2f, 0.3f, Engine::Ease::InQuad)
            .Scale(slot->bgContainer, 1.0f, 0.6f, Engine::Ease::OutQuad)
            .Loop();
    }
}

void LevelsGroupDisplay::SetActiveLevelsProgression(bool state) {
    for (const auto& slot : levels) slot->Object().SetActive(state);
}

void LevelsGroupDisplay::OnDisable() {
    UIItem::OnDisable();
    StopPulse();
}

void LevelsGroupDisplay::StopPulse() {
    tween.Kill();
    // A pulse can be cut off anywhere between 1 and 1.2, so the scale is set back by hand.
    for (const auto& slot : levels) slot->bgContainer->SetLocalScale(1.0f);
}

}  // namespace Vessa
