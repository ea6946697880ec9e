/*
 * Drives the score panel of a two-player match from what its owner pushes in. The scores live just
 * in the labels' text. Show clears the win marks and the banner but leaves names and goals as they
 * were, so a new match needs SetDetails and SetScore as well.
 */
#include "flow/modes/ScreenPVPIngame.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "ui/text/Localization.h"

namespace Vessa {

REGISTER_COMPONENT(ScreenPVPIngame);

float ScreenPVPIngame::BannerScale(float value) {
    return bannerStartScale + (1.0f - bannerStartScale) * std::min(2.0f * value, 1.0f);
}

void ScreenPVPIngame::Describe(Engine::Fields& fields) {
    UIItem::Describe(fields);
    fields("player1Label", player1Label)("player2Label", player2Label)("player1Score", player1Score);
    fields("player2Score", player2Score)("player1Win", player1Win)("player2Win", player2Win);
    fields("infoLabel", infoLabel);
}

void ScreenPVPIngame::Show(bool instant) {
    UIItem::Show(instant);
    for (const auto& mark : {player1Win, player2Win}) {
        mark->text = Localization::Get(&Localization::txtWin, "WIN!");
        mark->Object().SetActive(false);
    }
    infoLabel->Object().SetActive(false);
}

void ScreenPVPIngame::Hide(bool instant) {
    UIItem::Hide(instant);
    // Otherwise the steps still due would go on scaling and hiding the label after the screen has
    // gone.
    tweenScored.Kill();
    infoLabel->Object().SetActive(false);
}

void ScreenPVPIngame::SetDetails(std::string_view player1Name, std::string_view player2Name) {
    player1Label->text = std::string(player1Name);
    player2Label->text = std::string(player2Name);
}

void ScreenPVPIngame::SetScore(int score1, int score2) {
    player1Score->text = std::to_string(score1);
    player2Score->text = std::to_string(score2);
    // The marks follow the score on each call, so going back to 0 and 0 turns them off.
    player1Win->Object().SetActive(score1 == goalsToWin);
    player2Win->Object().SetActive(score2 == goalsToWin);
}

void ScreenPVPIngame::ShowScored(std::string_view playerName) {
    infoLabel->text = fmt::format(fmt::runtime(Localization::Get(&Localization::txtScored, "{0} SCORED!")), playerName);
    infoLabel->Object().SetActive(true);
    Engine::Transform& banner = infoLabel->GetTransform();
    // The last banner may have left the label at full size.
    banner.SetLocalScale(Vector3(bannerStartScale));
    tweenScored.Start(*this)
        .Progress(bannerSwell, Engine::Ease::InSine,
                  [this](float value) {
                      if (infoLabel) infoLabel->GetTransform().SetLocalScale(Vector3(BannerScale(value)));
                  })
        .Wait(bannerHold)
        .Call([this] {
            if (infoLabel) infoLabel->Object().SetActive(false);
        });
}

}  // namespace Vessa
