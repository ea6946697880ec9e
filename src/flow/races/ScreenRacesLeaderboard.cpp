/*
 * Runs the week's board between races, with the player's row among simulated rivals.
 * SetLeaderboardDetails fills it at rest, and AdvancePlayer then records the start and target of a
 * climb and queues its animation. SetPlayerPosition is the heart of it: from one fractional place
 * it derives the position, number, name and stars of the rows, reusing a fixed set of row objects.
 * Stars follow the place through GetStarsForPosition. Both the fill and the end of an advance save
 * LeaderboardData, and the finish callback runs after that save.
 */
#include "flow/races/ScreenRacesLeaderboard.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "flow/races/UILeaderboardItem.h"
#include "foundation/math/ColorUtils.h"
#include "progress/economy/LeaderboardData.h"
#include "progress/economy/TournamentRules.h"
#include "ui/buttons/UIButton.h"
#include "ui/displays/SphereSprites.h"
#include "ui/displays/TicketsDisplay.h"
#include "ui/text/Localization.h"

namespace Vessa {

REGISTER_COMPONENT(ScreenRacesLeaderboard);

namespace {

// Rows kept on either side of the player. SetPlayerPosition therefore walks 2 * 4 + 1 = 9 places.
constexpr int rowsAround = 4;
constexpr float boardShrunk = 0.95f;
constexpr float summaryShrunk = 0.9f;
constexpr float raceLabelWithTickets = -55.0f;
constexpr float pulseSeconds = 0.2f;
constexpr float starsCountSeconds = 1.0f;
constexpr float growNearStart = 0.1666f;  // of a place
constexpr float settleNearTarget = 0.0666f;
// Applies to climbs of at least 12 places; a shorter one leaves no whole place further than 5 from
// both ends.
constexpr int interpolatedBeyond = 5;  // places from both ends of a climb

// The colours are hex strings that DressRow converts through ColorUtils::FromHex.
struct RowLook {
    std::string_view background;
    bool outline;
    std::string_view starsBackground;
    float height;
};
constexpr RowLook playerLook{"6d18ea", false, "6314c9", 62.0f};
constexpr RowLook otherLook{"7898d8", true, "5878c8", 64.0f};

}  // namespace

void ScreenRacesLeaderboard::Describe(Engine::Fields& fields) {
    RacesBoard::Describe(fields);
    fields("containerSummary", containerSummary)("containerLeaderboard", containerLeaderboard);
    fields("buttonRace", buttonRace)("buttonRaceLabel", buttonRaceLabel)("buttonRaceTickets", buttonRaceTickets);
    fields("buttonBack", buttonBack);
}

void ScreenRacesLeaderboard::Init() {
    // Both settings are made ahead of RacesBoard::Init so that it already finds them in place.
    rowsCount = rows;
    scalesUpOnClimb = false;
    RacesBoard::Init();
    for (int k = 1; k < static_cast<int>(leaderboardItems.size()); ++k)
        leaderboardItems[static_cast<std::size_t>(k)]->Object().SetName(std::to_string(k) + " init");
    if (buttonRace) buttonRace->SetAction({*this, &ScreenRacesLeaderboard::OnButtonRace});
    if (buttonBack) buttonBack->SetAction({*this, &ScreenRacesLeaderboard::OnButtonBack});
    // The designed position and scales are recorded once, so that Show can start from them each
    // time. Shrinking the current scale instead would compound: 0.9 on the first show, 0.81 on the
    // second.
    if (containerSummary) {
        summaryPosition = containerSummary->AnchoredPosition();
        summaryScale = containerSummary->GetTransform().LocalScale();
    }
    if (containerLeaderboard) leaderboardScale = containerLeaderboard->GetTransform().LocalScale();
    if (buttonRace) raceScale = buttonRace->GetTransform().LocalScale();
}

void ScreenRacesLeaderboard::Show(bool instant) {
    RacesBoard::Show(instant);
    if (rewardSphere) rewardSphere->Object().SetActive(false);
    if (containerSummary) {
        containerSummary->SetAnchoredPosition(summaryPosition);
        containerSummary->GetTransform().SetLocalScale(summaryScale * summaryShrunk);
    }
    if (containerLeaderboard) {
        containerLeaderboard->SetAnchoredPosition({0.0f, boardY});
        containerLeaderboard->GetTransform().SetLocalScale(leaderboardScale * boardShrunk);
    }
    if (buttonRace) {
        buttonRace->Rect().SetAnchoredPosition({0.0f, raceButtonY});
        buttonRace->GetTransform().SetLocalScale(raceScale);
        buttonRace->Show(false);
    }
    if (buttonBack) buttonBack->Hide(true);
}

void ScreenRacesLeaderboard::SetActions(Engine::Action<> onRace, Engine::Action<> onBack,
                                        Engine::Action<Engine::Ref<Engine::Text>> onChangePlayerName) {
    OnRace = std::move(onRace);
    OnBack = std::move(onBack);
    OnChangePlayerName = std::move(onChangePlayerName);
}

// With a price to show, the label moves 55 units left to make room for it; otherwise it returns to
// the centre. The cost isn't written while the display is inactive.
void ScreenRacesLeaderboard::SetTickets(bool active, int /*current*/, int /*max*/, int cost) {
    if (ticketsDisplayTitle) ticketsDisplayTitle->Object().SetActive(false);
    if (buttonRaceTickets) {
        buttonRaceTickets->Object().SetActive(active);
        if (active) buttonRaceTickets->SetValue(cost, 0);
    }
    if (buttonRaceLabel)
        Engine::RectTransform::Of(buttonRaceLabel->Object()).SetAnchoredX(active ? raceLabelWithTickets : 0.0f);
}

// SetPlayerPosition subtracts the same slotLowering in its own formula, so the two have to change
// together.
float ScreenRacesLeaderboard::GetItemHPosition(float floatPosition) const {
    return RacesBoard::GetItemHPosition(floatPosition) - slotLowering;
}

// The player's row moves down with the place as far as slot 4 and stays there: place 2 gives slot
// 2, place 50 gives slot 4.
int ScreenRacesLeaderboard::PlayerSlot(int position) const {
    return std::min(position, rowsAround);
}

// Replaces the base's dressing rather than extending it. The player's stars come from
// playerStarsCurrent, so that has to be set before a fill.
void ScreenRacesLeaderboard::DressRow(UILeaderboardItem& row, int number, bool isPlayer) {
    const RowLook& look = isPlayer ? playerLook : otherLook;
    if (row.bgImage) row.bgImage->color = TelvaneX::ColorUtils::FromHex(look.background);
    if (row.bgImageOutline) row.bgImageOutline->Object().SetActive(look.outline);
    if (row.bgImageHighlight) row.bgImageHighlight->Object().SetActive(isPlayer);
    if (row.starsLabelBg) row.starsLabelBg->color = TelvaneX::ColorUtils::FromHex(look.starsBackground);
    row.Rect().SetHeight(look.height);
    row.SetStars(isPlayer ? playerStarsCurrent : LeaderboardData::GetPlayerStarsForPosition(number));
}

void ScreenRacesLeaderboard::SetLeaderboardDetails(const std::string& name, VessaSphereModels model, int position,
                                                   int stars, Engine::DateTime end) {
    Engine::Log::Info("SetLeaderboardDetails playerPosition = {} playerStars = {}", position, stars);
    // A board filled anew, as by a new week, ends whatever climb or count the last one was playing.
    StopMainAnimation();
    StopLeaderboardAnimation();
    // Equal start and target make GetStarsForPosition return this number for any place. It is set
    // before the base call because DressRow reads it.
    playerStarsCurrent = playerStarsStart = playerStarsTarget = stars;
    RacesBoard::SetLeaderboardDetails(name, model, position, end);
    for (int k = 0; k < static_cast<int>(leaderboardItems.size()); ++k) {
        const bool isPlayer = k == playerListIndex;
        // Numbers count outwards from the player's slot. At place 10 in slot 4, the first row is
        // named "0 number 6" and the player's "4 player 10".
        const int number = position + k - playerListIndex;
        leaderboardItems[static_cast<std::size_t>(k)]->Object().SetName(
            std::to_string(k) + (isPlayer ? " player " : " number ") + std::to_string(number));
    }
    SetPlayerPosition(static_cast<float>(position));
    LeaderboardData::Save();
}

// Interpolates by place between the two ends of the climb. From place 20 with 100 stars to place
// 10 with 200, place 15 gives t = -5 / -10 = 0.5 and so 150 stars. Places outside the climb are
// clamped to its ends.
int ScreenRacesLeaderboard::GetStarsForPosition(int position) const {
    float t = 0.0f;
    // Without a climb the division would be by zero, so t stays 0 and the start's stars are
    // returned.
    if (playerPositionStart != playerPositionTarget) {
        t = static_cast<float>(position - playerPositionStart) /
            static_cast<float>(playerPositionTarget - playerPositionStart);
        t = std::clamp(t, 0.0f, 1.0f);
    }
    return TournamentRules::RoundHalfEven(static_cast<float>(playerStarsStart) +
                                          static_cast<float>(playerStarsTarget - playerStarsStart) * t);
}

void ScreenRacesLeaderboard::SetPlayerStars(int stars) {
    // Remembered even when there is no player row to show it.
    playerStarsCurrent = stars;
    if (playerListIndex >= 0 && playerListIndex < static_cast<int>(leaderboardItems.size()))
        PlayerRow().SetStars(stars);
}

// Lays out the whole board for a fractional place. Everything is computed from fp and the stored
// start and target, so it doesn't depend on the previous frame.
void ScreenRacesLeaderboard::SetPlayerPosition(float fp) {
    if (playerListIndex < 0 || leaderboardItems.empty()) return;
    const float h = H();
    const int current = TournamentRules::RoundHalfEven(fp);
    playerPositionCurrent = current;
    UILeaderboardItem& player = PlayerRow();
    player.SetNumber(current);
    SetPlayerStars(GetStarsForPosition(current));
    // In slot 4, the row stands still while fp is above 4 and the others scroll past it. Below 4
    // the minimum follows fp, and the row itself climbs.
    const float playerY = h / 2.0f - h * std::min(fp, static_cast<float>(playerListIndex)) - slotLowering;
    player.Rect().SetAnchoredY(playerY);
    const float fromStart = std::abs(fp - static_cast<float>(playerPositionStart));
    const float toTarget = std::abs(fp - static_cast<float>(playerPositionTarget));
    float scale = starPlayerScale;
    if (playerPositionStart != playerPositionTarget) {
        // The row grows over the first 0.1666 of a place, keeps starPlayerScale on the way and
        // shrinks over the last 0.0666. The two stretches don't overlap even in a climb of one
        // place.
        if (toTarget < settleNearTarget) {
            scale = 1.0f + (starPlayerScale - 1.0f) * Engine::Eased(Engine::Ease::InSine, toTarget / settleNearTarget);
        } else if (fromStart < growNearStart) {
            scale = 1.0f + (starPlayerScale - 1.0f) * Engine::Eased(Engine::Ease::OutSine, fromStart / growNearStart);
        }
    } else {
        scale = 1.0f;
    }
    player.GetTransform().SetLocalScale(scale);

    // At place 10 the window is 6 to 14. Both branches give 0 around places 3 and 4, so the window
    // doesn't jump there.
    const int first = current <= 3 ? 0 : current - rowsAround;
    std::size_t next = 0;
    for (int i = first; i <= first + 2 * rowsAround; ++i) {
        // Steps over the player's own row object, which was placed above; i isn't advanced with
        // it.
        if (static_cast<int>(next) == playerListIndex) ++next;
        if (next >= leaderboardItems.size()) break;
        UILeaderboardItem& row = *leaderboardItems[next++];
        const float e = h * (fp - static_cast<float>(i));
        float y = playerY + e;
        int number = i;
        if (std::abs(e) < h) {
            // The row swaps places with the player while the player passes it.
            const float r = std::abs(e) / h;
            if (fp > static_cast<float>(i)) {
                // Adds up to an offset of 2e - h, so the row travels from one height above the
                // player to one below. For i = 9, fp 9.75 gives +0.5h, 9.5 gives 0 and 9.25 gives
                // -0.5h.
                y -= (1.0f - r) * h;
                number = current - 1;
            } else if (fp < static_cast<float>(i)) {
                // The mirror case for a row below the player, with an offset of 2h + e + e - h,
                // that is 2e + h.
                y += (1.0f - r) * h;
                number = current + 1;
            }
        }
        row.Rect().SetAnchoredY(y);
        // From the player's place downwards, rows read the entry one position higher. With the
        // player at 10, row 11 shows entry 10 while row 9 shows entry 9.
        const int shown = i >= current ? i - 1 : i;
        row.SetNumber(number);
        if (row.nameLabel) row.nameLabel->SetText(LeaderboardData::GetPlayerNameForPosition(shown));
        if (row.ballIcon)
            row.ballIcon->sprite = SphereSprites::GetSprite(LeaderboardData::GetPlayerSphereForPosition(shown));
        // In a climb from 40 to 10, numbers 16 to 34 take interpolated stars, and rows near either
        // end show the stored ones.
        const bool midClimb =
            number > playerPositionTarget + interpolatedBeyond && number < playerPositionStart - interpolatedBeyond;
        row.SetStars(midClimb ? GetStarsForPosition(shown) : LeaderboardData::GetPlayerStarsForPosition(shown));
    }
    UpdatePodium();
}

// The target comes before the start in both pairs of arguments. The callback is stored first, so
// it also runs when there is no row to move.
void ScreenRacesLeaderboard::AdvancePlayer(int target, int start, int stars, int startStars,
                                           Engine::Action<> onAdvanceFinish, float delay) {
    OnAdvanceFinish = std::move(onAdvanceFinish);
    playerPositionStart = start;
    playerPositionTarget = target;
    playerStarsStart = startStars;
    playerStarsTarget = stars;
    mainAnimation.Kill();
    if (playerListIndex < 0 || leaderboardItems.empty()) return AdvanceFinished();
    if (start == target) {
        // Only the row's pulse, and its stars counting when they changed.
        UILeaderboardItem& row = PlayerRow();
        // Grows for 0.2 s, counts the stars for 1 s if they changed, then shrinks for 0.2 s. The
        // delay isn't used on this path.
        mainAnimation.Start(*this).Scale(row, starPlayerScale, pulseSeconds, Engine::Ease::OutSine);
        if (startStars != stars) {
            mainAnimation.Value(static_cast<float>(startStars), static_cast<float>(stars), starsCountSeconds,
                                Engine::Ease::InOutSine,
                                [this](float value) { SetPlayerStars(TournamentRules::RoundHalfEven(value)); });
        }
        mainAnimation.Scale(row, 1.0f, pulseSeconds, Engine::Ease::InSine).Call([this] { AdvanceFinished(); });
        return;
    }
    // Has to be set before the queue is built, because the second Wait takes its value at that
    // moment.
    moveDuration = TournamentRules::MoveDuration(std::abs(start - target));
    mainAnimation.Start(*this)
        .Wait(delay)
        .Call([this] { StartLeaderboardAnimation(0.0f); })
        .Wait(moveDuration + delay)
        .Call([this] { AdvanceFinished(); });
}

// The callback comes last, so whatever it starts finds the board cleaned up and saved. It isn't
// cleared afterwards; the next AdvancePlayer replaces it.
void ScreenRacesLeaderboard::AdvanceFinished() {
    LeaderboardData::CleanUp();
    LeaderboardData::Save();
    if (OnAdvanceFinish) OnAdvanceFinish();
}

void ScreenRacesLeaderboard::OnButtonRace() {
    if (OnRace) OnRace();
}

void ScreenRacesLeaderboard::OnButtonBack() {
    if (OnBack) OnBack();
}

}  // namespace Vessa
