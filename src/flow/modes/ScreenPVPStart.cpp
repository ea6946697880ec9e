/*
 * Acts out a search for an opponent whose name the owner has already supplied, then reveals that
 * name and reports it. SetDetails has to come before Show, which puts the window in its searching
 * look and starts a delay; the end of the delay swaps the loading parts for the match. Renaming is
 * a separate path that puts an input field in the label's place until the edit ends.
 */
#include "flow/modes/ScreenPVPStart.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/InputField.h"
#include "engine/core/Random.h"
#include "flow/run/LoadingDotsText.h"
#include "foundation/game/GameCommon.h"
#include "ui/buttons/UIButton.h"
#include "ui/text/Localization.h"

namespace Vessa {

REGISTER_COMPONENT(ScreenPVPStart);

void ScreenPVPStart::Describe(Engine::Fields& fields) {
    UIWindow::Describe(fields);
    fields("buttonPlay", buttonPlay)("buttonQuit", buttonQuit)("player1Label", player1Label);
    fields("player1Input", player1Input)("player1Button", player1Button)("player2Label", player2Label);
    fields("player2Loading", player2Loading)("detailsLoading", detailsLoading)("detailsMatch", detailsMatch);
    fields("notEnoughCoins", notEnoughCoins)("priceRewardLabel", priceRewardLabel);
    fields("labelFindingOpponent", labelFindingOpponent)("labelFindingOpponentLoading", labelFindingOpponentLoading);
    fields("labelOpponentReady", labelOpponentReady);
}

void ScreenPVPStart::Init() {
    UIWindow::Init();
    buttonPlay->AddListener(*this, &ScreenPVPStart::OnButtonPlay);
    buttonQuit->AddListener(*this, &ScreenPVPStart::OnButtonQuit);
    player1Button->AddListener(*this, &ScreenPVPStart::OnButtonPlayerName);
    player1Input->onEndEdit.Add(*this, &ScreenPVPStart::OnPlayer1InputEndEdit);
}

// An action may be left empty, since each handler tests its own before the call.
void ScreenPVPStart::SetActions(Engine::Action<> play, Engine::Action<> quit, Engine::Action<> nameChange,
                                Engine::Action<std::string> nameChanged, Engine::Action<> opponentReady) {
    onPlay = std::move(play);
    onQuit = std::move(quit);
    onNameChange = std::move(nameChange);
    onNameChanged = std::move(nameChanged);
    onOpponentReady = std::move(opponentReady);
}

// Stores without touching a label. A call during the search still changes the opponent to be
// revealed, while the first player's label keeps the old name until the next show or rename.
void ScreenPVPStart::SetDetails(std::string player1, std::string player2, int price, int shownReward, bool coins) {
    player1Name = std::move(player1);
    player2Name = std::move(player2);
    entryPrice = price;
    reward = shownReward;
    hasCoins = coins;
}

void ScreenPVPStart::Show(bool instant) {
    UIWindow::Show(instant);
    // The words on one line and the dots on the next.
    const std::string finding = Localization::Get(&Localization::txtFindingOpponent, "FINDING OPPONENT") + "\n ";
    labelFindingOpponent->text = finding;
    labelFindingOpponentLoading->prefix = finding;
    labelFindingOpponentLoading->UpdateLabel();
    labelOpponentReady->text = Localization::Get(&Localization::txtOpponentReady, "OPPONENT READY!");
    player1Input->Object().SetActive(false);
    player1Button->SetInteractable(true);
    player1Label->Object().SetActive(true);
    player1Label->text = player1Name;
    player2Label->text.clear();
    player2Loading->Object().SetActive(true);
    detailsLoading->Object().SetActive(true);
    detailsMatch->Object().SetActive(false);
    // The reveal does not bring these two back; showing them is left to the owner, who can do it
    // when told that the opponent is ready.
    buttonPlay->Hide(true);
    buttonQuit->Hide(true);
    notEnoughCoins->Object().SetActive(false);
    // The count goes up at the end of this method, so it is 0 here just for the first show of this
    // object.
    const float search = showCount == 0 ? firstSearch : Engine::Random::Range(laterSearchMin, laterSearchMax);
    // Ends a search left from an earlier show, so that its reveal cannot cut the new one short.
    tweenDelayed.Kill();
    tweenDelayed = Engine::DelayedCall(*this, search, [this] { ShowMatchDetails(); });
    ++showCount;
}

void ScreenPVPStart::Hide(bool instant) {
    UIWindow::Hide(instant);
    // A closed window must not report an opponent as ready.
    tweenDelayed.Kill();
}

// The details' own active flag is the record of a match: Show clears it and ShowMatchDetails sets
// it.
bool ScreenPVPStart::IsMatched() const {
    return detailsMatch && detailsMatch->Object().IsActiveSelf();
}

void ScreenPVPStart::ShowMatchDetails() {
    player2Loading->Object().SetActive(false);
    player2Label->text = player2Name;
    detailsLoading->Object().SetActive(false);
    detailsMatch->Object().SetActive(true);
    // Comes last, so that the owner finds both names in place and IsMatched true.
    if (onOpponentReady) onOpponentReady();
}

void ScreenPVPStart::OnButtonPlay() {
    if (onPlay) onPlay();
}

void ScreenPVPStart::OnButtonQuit() {
    if (onQuit) onQuit();
}

// Starts the edit from the current name and locks the button, so that a second press cannot start
// it over.
void ScreenPVPStart::OnButtonPlayerName() {
    player1Input->Object().SetActive(true);
    player1Input->SetValue(player1Name, false);
    player1Input->BeginEditing();
    player1Button->SetInteractable(false);
    player1Label->Object().SetActive(false);
    if (onNameChange) onNameChange();
}

void ScreenPVPStart::OnPlayer1InputEndEdit(const std::string& value) {
    // The label, the stored name and the owner all get the result of the check, not the raw input.
    player1Name = GameCommon::CheckPlayerName(value);
    player1Input->Object().SetActive(false);
    player1Button->SetInteractable(true);
    player1Label->Object().SetActive(true);
    player1Label->text = player1Name;
    if (onNameChanged) onNameChanged(player1Name);
}

}  // namespace Vessa
