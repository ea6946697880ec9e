/*
 * Shows the result of a tournament race and plays the player's climb on the week's board.
 * SetDetails writes the place and earnings into the labels, and PlayAdvance later sends coins and
 * stars out from the icons beside them while RacesBoard moves the rows. The simulated board is
 * scrambled before a fill and saved at the end of PlayAdvance, just before OnAdvanceFinish runs.
 * Widgets are optional throughout: a missing one is skipped and the rest goes on. Button taps are
 * passed to the callbacks given to SetActions.
 */
#include "flow/races/ScreenFinishRacesLeaderboard.h"

#include <algorithm>

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/scene/SceneObject.h"
#include "flow/finish/ScreenFinishRace.h"
#include "flow/races/UILeaderboardItem.h"
#include "progress/economy/EconomySettings.h"
#include "progress/economy/LeaderboardData.h"
#include "ui/buttons/UIButton.h"
#include "ui/displays/TicketsDisplay.h"
#include "ui/rewards/HomingParticles.h"

namespace Vessa {

REGISTER_COMPONENT(ScreenFinishRacesLeaderboard);

namespace {

constexpr float particlesHoming = 0.5f;
// Equal to coinsFlight, so the row sets off as the stars' one second of flight ends.
constexpr float climbDelay = 1.0f;  // s, while the coins fly

}  // namespace

void ScreenFinishRacesLeaderboard::Describe(Engine::Fields& fields) {
    RacesBoard::Describe(fields);
    fields("buttonClaim", buttonClaim)("buttonContinue", buttonContinue)("buttonRace", buttonRace);
    fields("buttonExit", buttonExit)("buttonRaceTickets", buttonRaceTickets);
    fields("resultsPlace", resultsPlace)("resultsPlaceSufix", resultsPlaceSufix)("resultsPlaceCrown",
                                                                                 resultsPlaceCrown);
    fields("resultsCoinsLabel", resultsCoinsLabel)("resultsCoinsIcon", resultsCoinsIcon);
    fields("resultsTicketsLabel", resultsTicketsLabel)("resultsTicketsIcon", resultsTicketsIcon);
    fields("resultsStarsLabel", resultsStarsLabel)("resultsStarsIcon", resultsStarsIcon);
}

void ScreenFinishRacesLeaderboard::Init() {
    RacesBoard::Init();
    followsNameButton = true;
    if (buttonClaim) buttonClaim->SetAction({*this, &ScreenFinishRacesLeaderboard::OnButtonClaim});
    if (buttonContinue) buttonContinue->SetAction({*this, &ScreenFinishRacesLeaderboard::OnButtonContinue});
    // Shares the handler of buttonContinue, so both buttons run OnContinue and the owner can't
    // tell them apart.
    if (buttonRace) buttonRace->SetAction({*this, &ScreenFinishRacesLeaderboard::OnButtonContinue});
    if (buttonExit) buttonExit->SetAction({*this, &ScreenFinishRacesLeaderboard::OnButtonExit});
}

void ScreenFinishRacesLeaderboard::Show(bool instant) {
    RacesBoard::Show(instant);
    if (rewardSphere) rewardSphere->Object().SetActive(false);
}

// Replaces all four callbacks at once; an empty one turns its button into a no-op.
// OnChangePlayerName is the inherited member, not one of this class.
void ScreenFinishRacesLeaderboard::SetActions(Engine::Action<> onClaim, Engine::Action<> onContinue,
                                              Engine::Action<> onExit,
                                              Engine::Action<Engine::Ref<Engine::Text>> onChangePlayerName) {
    OnClaim = std::move(onClaim);
    OnContinue = std::move(onContinue);
    OnExit = std::move(onExit);
    OnChangePlayerName = std::move(onChangePlayerName);
}

void ScreenFinishRacesLeaderboard::SetDetails(const std::vector<std::string>& /*playersNames*/,
                                              const std::vector<VessaSphereModels>& /*playersSpheres*/, int playerIndex,
                                              int earnedCoins, int earnedTickets, int /*earnedMultiplier*/,
                                              const std::vector<int>& /*racesRewardsCoins*/) {
    // Index 0 becomes place 1, the one place that shows the crown.
    const int place = playerIndex + 1;
    if (resultsPlace) resultsPlace->SetText(std::to_string(place));
    if (resultsPlaceSufix) resultsPlaceSufix->SetText(ScreenFinishRace::GetSufix(place));
    if (resultsPlaceCrown) resultsPlaceCrown->Object().SetActive(place == 1);
    if (resultsCoinsLabel) resultsCoinsLabel->SetText(std::to_string(earnedCoins));
    if (resultsTicketsLabel) resultsTicketsLabel->SetText(std::to_string(earnedTickets));
    // The stars are looked up by place rather than passed in, unlike the coins and tickets.
    if (resultsStarsLabel) resultsStarsLabel->SetText(std::to_string(EconomySettings::GetRacesRewardStars(place)));
    // Rebuilt last, once the texts are final, because their new lengths change the layout around
    // the coins label.
    if (resultsCoinsLabel) {
        if (Engine::Transform* parent = resultsCoinsLabel->GetTransform().Parent())
            Engine::Layout::RebuildAll(parent->Object());
    }
}

std::string ScreenFinishRacesLeaderboard::PlaceText() const {
    return (resultsPlace ? resultsPlace->text : std::string()) + (resultsPlaceSufix ? resultsPlaceSufix->text : "");
}

bool ScreenFinishRacesLeaderboard::CrownShown() const {
    return resultsPlaceCrown && resultsPlaceCrown->Object().IsActiveSelf();
}

int ScreenFinishRacesLeaderboard::StarsShown() const {
    // The leading zero lets an empty label read as 0 where std::stoi would throw. It doesn't
    // change a number: "015" is parsed in base ten and gives 15.
    return resultsStarsLabel ? std::stoi("0" + resultsStarsLabel->text) : 0;
}

// The scrambled order stays unsaved for now, as WritesStoreOnFill returns false; PlayAdvance saves
// it.
void ScreenFinishRacesLeaderboard::BeforeFill() {
    LeaderboardData::ScramblePlayers();
}

void ScreenFinishRacesLeaderboard::DressRow(UILeaderboardItem& row, int number, bool isPlayer) {
    RacesBoard::DressRow(row, number, isPlayer);
    // The race's stars fly into the player's row.
    if (row.starIcon) row.starIcon->Object().SetActive(isPlayer);
}

// Queues the whole sequence at once. Coins leave at 0 s, stars at 0.666 s, and the climb is
// started with a further 1 s of delay. With a moveDuration of 2 s the end comes at 0.666 + 2 + 1 =
// 3.666 s.
void ScreenFinishRacesLeaderboard::PlayAdvance() {
    mainAnimation.Start(*this)
        .Call([this] {
            // Leaves just this callback; the later steps still run without the coins.
            if (!coinParticlesSmall || !resultsCoinsIcon) return;
            coinParticlesSmall->source = resultsCoinsIcon;
            coinParticlesSmall->Show(coinsFlight, particlesHoming);
        })
        .Wait(starsAfterCoins)
        .Call([this] {
            if (starParticlesSmall && resultsStarsIcon && playerListIndex >= 0) {
                starParticlesSmall->source = resultsStarsIcon;
                const UILeaderboardItem& row = PlayerRow();
                // Falls back to the whole row when it has no star icon.
                starParticlesSmall->target =
                    row.starIcon ? &Engine::RectTransform::Of(row.starIcon->Object()) : &PlayerRow().Rect();
                starParticlesSmall->Show(coinsFlight, particlesHoming);
            }
            // Kept outside the check above, so the climb plays even if the stars can't fly.
            StartLeaderboardAnimation(climbDelay);
        })
        .Wait(moveDuration + climbDelay)
        .Call([this] {
            LeaderboardData::Save();
            if (OnAdvanceFinish) OnAdvanceFinish();
        });
}

void ScreenFinishRacesLeaderboard::OnButtonClaim() {
    if (OnClaim) OnClaim();
}

void ScreenFinishRacesLeaderboard::OnButtonContinue() {
    if (OnContinue) OnContinue();
}

void ScreenFinishRacesLeaderboard::OnButtonExit() {
    if (OnExit) OnExit();
}

}  // namespace Vessa
