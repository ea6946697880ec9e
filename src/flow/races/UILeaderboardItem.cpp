/*
 * Fills one row of a board: SetNumber switches between a medal picture and a written number,
 * SetStars writes the score, and Rect gives access to the row's transform. A medal or label that
 * is not assigned is skipped.
 */
#include "flow/races/UILeaderboardItem.h"

#include <string>

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/scene/SceneObject.h"

namespace Vessa {

REGISTER_COMPONENT(UILeaderboardItem);

void UILeaderboardItem::Describe(Engine::Fields& fields) {
    fields("bgImage", bgImage)("bgImageHighlight", bgImageHighlight)("bgImageOutline", bgImageOutline);
    fields("numberBgImage", numberBgImage);
    fields("numberLabel", numberLabel)("number1", number1)("number2", number2)("number3", number3);
    fields("ballIcon", ballIcon)("nameLabel", nameLabel);
    fields("starsLabelBg", starsLabelBg)("starIcon", starIcon)("starsLabel", starsLabel);
}

void UILeaderboardItem::SetNumber(int value) {
    const Engine::Ref<Engine::Image> medals[] = {number1, number2, number3};
    // All three are set on each call, so a row that goes from 2 to 3 also drops its old medal.
    for (int place = 1; place <= 3; ++place) {
        if (const auto& medal = medals[place - 1]) medal->Object().SetActive(value == place);
    }
    if (!numberLabel) return;
    // Zero and negative values count as plain too and are written as they are.
    const bool plain = value < 1 || value > 3;
    numberLabel->Object().SetActive(plain);
    if (plain) numberLabel->SetText(std::to_string(value));
}

void UILeaderboardItem::SetStars(int stars) {
    if (starsLabel) starsLabel->SetText(std::to_string(stars));
}

Engine::RectTransform& UILeaderboardItem::Rect() {
    // Looked up on first use and kept for later calls.
    if (!rect) rect = &Engine::RectTransform::Of(Object());
    return *rect;
}

}  // namespace Vessa
