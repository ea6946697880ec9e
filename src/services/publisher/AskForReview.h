#pragma once

/// Whether, and how often, the player was asked for a review in a store.
namespace Vessa::AskForReview {

/// Does nothing: the home screen's own dialog does the asking.
inline void TryAskForReview(int /*lastUnlockedLevel*/) {}
/// Whether they were asked in this version of the game.
bool GetHasSeenAskForReview();
/// Also sets the count back to 1.
void SetHasSeenAskForReview();
int GetCountAskForReview();
void UpdateCountAskForReview();

}  // namespace Vessa::AskForReview
