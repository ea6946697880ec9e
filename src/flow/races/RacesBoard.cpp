/*
 * Builds a small pool of rows once and reuses it, writing new numbers, names and sprites as the
 * window of places moves. Init has to run first, then SetLeaderboardDetails, which fixes the
 * player's slot; AdvancePlayer can follow, shifting the simulated standings before it hands over
 * to the derived class's PlayAdvance. StartLeaderboardAnimation feeds a fractional place to
 * SetPlayerPosition, directly for a short climb and through SetPlayerPosition01 for a long one.
 * Each step places the rows afresh from playerPositionStart and playerPositionTarget, so these two
 * must not change during a climb.
 */
#include "flow/races/RacesBoard.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/scene/SceneObject.h"
#include "flow/races/UILeaderboardItem.h"
#include "foundation/math/ColorUtils.h"
#include "foundation/storage/UserPrefs.h"
#include "progress/economy/LeaderboardData.h"
#include "progress/economy/TournamentRules.h"
#include "ui/buttons/UIButton.h"
#include "ui/displays/SphereSprites.h"
#include "ui/displays/TicketsDisplay.h"
#include "ui/rewards/HomingParticles.h"

namespace Vessa {
namespace {

constexpr std::string_view playerRowColor = "7B01F6";
constexpr std::string_view otherRowColor = "7091DC";
constexpr float scaleUpSeconds = 0.2f;
constexpr float climbDelay = 0.1f;
constexpr float secondsPerPlace = 0.5f;  // of a short climb
// Three places on either side of the player's make a window of seven, which fits the seven rival
// rows of the default eight.
constexpr int rowsAround = 3;

}  // namespace

void RacesBoard::Describe(Engine::Fields& fields) {
    UIWindow::Describe(fields);
    fields("leaderboardContainer", leaderboardContainer)("leaderboardItem", leaderboardItem);
    fields("buttonChangePlayerName", buttonChangePlayerName)("timeLabel", timeLabel);
    fields("podium1Name", podiumNames[0])("podium2Name", podiumNames[1])("podium3Name", podiumNames[2]);
    fields("podium1Ball", podiumBalls[0])("podium2Ball", podiumBalls[1])("podium3Ball", podiumBalls[2]);
    fields("ticketsDisplayTitle", ticketsDisplayTitle)("rewardSphere", rewardSphere);
}

// Without the template or its container the row list stays empty, and the climb methods return
// early on that. A derived board that wants another number of rows has to set rowsCount before
// this runs.
void RacesBoard::Init() {
    UIWindow::Init();
    if (buttonChangePlayerName) buttonChangePlayerName->SetAction({*this, &RacesBoard::OnButtonChangePlayerName});
    if (!leaderboardItem || !leaderboardContainer) return;
    // The template is the first row; the others are made from it.
    leaderboardHItem = leaderboardItem->Rect().Height();
    leaderboardItems.push_back(leaderboardItem);
    for (int k = 1; k < rowsCount; ++k) {
        Engine::SceneObject& row =
            Engine::Instantiate(leaderboardItem->Object(), &leaderboardContainer->GetTransform());
        leaderboardItems.push_back(row.GetComponent<UILeaderboardItem>());
    }
    // The rows all wait stacked at one height until SetLeaderboardDetails spreads them over their
    // slots.
    for (const auto& row : leaderboardItems) {
        row->GetTransform().SetLocalScale(1.0f);
        row->Rect().SetAnchoredPosition({0.0f, -2.0f * leaderboardHItem});
    }
}

// The index is -1 until the first fill, and at() throws on it, so callers check playerListIndex
// first.
UILeaderboardItem& RacesBoard::PlayerRow() const {
    return *leaderboardItems.at(static_cast<std::size_t>(playerListIndex));
}

// Slot 0 lies half a row above the anchor and later slots go down from there: with H() at 100,
// slot 0 is at 50, slot 1 at -50 and slot 3 at -250.
float RacesBoard::GetItemHPosition(float floatPosition) const {
    return H() / 2.0f - H() * floatPosition;
}

void RacesBoard::SetLeaderboardDetails(const std::string& name, VessaSphereModels model, int position,
                                       Engine::DateTime end) {
    // Has to come before any rival is looked up, because an override may change the standings that
    // the rows are filled from.
    BeforeFill();
    playerName = name;
    playerSphere = SphereSprites::GetSprite(model);
    endTime = end;
    // Start and target equal the current place, so no climb is pending after a fill.
    playerPositionStart = playerPositionCurrent = playerPositionTarget = position;
    playerListIndex = PlayerSlot(position);
    for (int k = 0; k < static_cast<int>(leaderboardItems.size()); ++k) {
        UILeaderboardItem& row = *leaderboardItems[static_cast<std::size_t>(k)];
        row.Rect().SetAnchoredPosition({0.0f, GetItemHPosition(static_cast<float>(k))});
        row.GetTransform().SetLocalScale(1.0f);
        // Numbers run on from the player's slot: place 10 in slot 3 gives rows 7 to 14, and place
        // 2 in slot 2 gives 0 to 7.
        const int number = position + k - playerListIndex;
        row.SetNumber(number);
        const bool isPlayer = k == playerListIndex;
        if (row.nameLabel) row.nameLabel->SetText(isPlayer ? name : LeaderboardData::GetPlayerNameForPosition(number));
        if (row.ballIcon) {
            row.ballIcon->sprite =
                isPlayer ? playerSphere : SphereSprites::GetSprite(LeaderboardData::GetPlayerSphereForPosition(number));
        }
        DressRow(row, number, isPlayer);
        row.Object().SetName(isPlayer ? "Player Position " + std::to_string(number)
                                      : "Position " + std::to_string(number));
    }
    // Later siblings are drawn over earlier ones, so the player's row covers its rivals, and the
    // name button then goes on top of that row.
    PlayerRow().GetTransform().SetAsLastSibling();
    if (buttonChangePlayerName) {
        PlaceChangeNameButton();
        buttonChangePlayerName->GetTransform().SetAsLastSibling();
    }
    UpdatePodium();
    // The rivals just drawn for the rows and the podium are the player's to meet again at the next start.
    LeaderboardData::Save();
    if (WritesStoreOnFill()) UserPrefs::Save();
}

// Places from 3 on share slot 3, with rivals visible above; place 1 sits in slot 1 and place 2 in
// slot 2.
int RacesBoard::PlayerSlot(int position) const {
    return std::min(position, rowsAround);
}

void RacesBoard::DressRow(UILeaderboardItem& row, int /*number*/, bool isPlayer) {
    if (row.bgImage) row.bgImage->color = TelvaneX::ColorUtils::FromHex(isPlayer ? playerRowColor : otherRowColor);
    if (row.bgImageHighlight) row.bgImageHighlight->Object().SetActive(isPlayer);
}

void RacesBoard::PlaceChangeNameButton() {
    if (!buttonChangePlayerName || playerListIndex < 0) return;
    Engine::RectTransform& button = buttonChangePlayerName->Rect();
    const Engine::RectTransform& row = PlayerRow().Rect();
    button.SetSize(row.Size());
    button.SetAnchoredPosition(row.AnchoredPosition());
    button.GetTransform().SetLocalScale(row.GetTransform().LocalScale());
}

void RacesBoard::UpdatePodium() {
    for (int place = 1; place <= 3; ++place) {
        const auto at = static_cast<std::size_t>(place - 1);
        // The player takes the place of whichever rival the simulated board has there. As this
        // also runs at each step of a climb, the player can appear on the podium before the climb
        // ends.
        const bool isPlayer = playerPositionCurrent == place;
        if (podiumNames[at])
            podiumNames[at]->SetText(isPlayer ? playerName : LeaderboardData::GetPlayerNameForPosition(place));
        if (podiumBalls[at]) {
            podiumBalls[at]->sprite =
                isPlayer ? playerSphere : SphereSprites::GetSprite(LeaderboardData::GetPlayerSphereForPosition(place));
        }
    }
}

std::string RacesBoard::PodiumName(int place) const {
    const auto& label = podiumNames.at(static_cast<std::size_t>(place - 1));
    return label ? label->text : std::string();
}

void RacesBoard::UpdatePlayerName(const std::string& name) {
    playerName = name;
    // Before the first fill there is no player's row; the name is still kept for the podium.
    if (playerListIndex >= 0 && playerListIndex < static_cast<int>(leaderboardItems.size()) && PlayerRow().nameLabel)
        PlayerRow().nameLabel->SetText(name);
    UpdatePodium();
}

void RacesBoard::AdvancePlayer(int target, int start, Engine::Action<> onAdvanceFinish) {
    OnAdvanceFinish = std::move(onAdvanceFinish);
    playerPositionStart = start;
    playerPositionTarget = target;
    // The standings shift before the climb is played, and SetPlayerPosition counts on that when it
    // looks up an overtaken rival one place lower.
    LeaderboardData::AdvanceAllFromPosition(target);
    LeaderboardData::Save();
    mainAnimation.Kill();
    moveDuration = TournamentRules::MoveDuration(start - target);
    PlayAdvance();
}

void RacesBoard::StartLeaderboardAnimation(float delay) {
    leaderboardAni.Kill();
    if (playerListIndex < 0 || leaderboardItems.empty()) return;
    const int d = std::abs(playerPositionStart - playerPositionTarget);
    // Set before the tween starts, because SetPlayerPosition01 divides by it.
    moveDuration = TournamentRules::MoveDuration(d);
    leaderboardAni.Start(*this).Wait(delay);
    if (scalesUpOnClimb) leaderboardAni.Scale(PlayerRow(), playerScale, scaleUpSeconds, Engine::Ease::OutSine);
    leaderboardAni.At(delay + climbDelay);
    // A climb of three places takes 1.5 s in one eased move. From four places on there is room for
    // the separate slow finish.
    if (d < endPositions) {
        leaderboardAni.Value(static_cast<float>(playerPositionStart), static_cast<float>(playerPositionTarget),
                             static_cast<float>(d) * secondsPerPlace, Engine::Ease::OutSine,
                             [this](float fp) { SetPlayerPosition(fp); });
    } else {
        leaderboardAni.Progress(moveDuration, Engine::Ease::Linear, [this](float v) { SetPlayerPosition01(v); });
    }
}

// Turns linear progress into a place in two phases: a long run up to four places short of the
// target, then a finish that slows down over the last endDuration seconds. Climbing from 50 to 10
// in 5 s gives a = 0.6, so the first 3 s go from 50 to 14 and the last 2 s from 14 to 10.
void RacesBoard::SetPlayerPosition01(float value) {
    const float start = static_cast<float>(playerPositionStart);
    const float target = static_cast<float>(playerPositionTarget);
    const float nearEnd = target + static_cast<float>(endPositions);
    const float a = 1.0f - endDuration / moveDuration;
    float fp = target;
    if (value < a) {
        fp = start + (nearEnd - start) * std::clamp(Engine::Eased(Engine::Ease::InSine, value / a), 0.0f, 1.0f);
    } else {
        const float t = a < 1.0f ? (value - a) / (1.0f - a) : 1.0f;
        fp = nearEnd + (target - nearEnd) * std::clamp(Engine::Eased(Engine::Ease::OutCirc, t), 0.0f, 1.0f);
    }
    SetPlayerPosition(fp);
}

// Draws the board for a fractional place. The player's row is placed first and each rival is set
// at an offset e from it, positive meaning above. Rows are not tied to rivals: every call hands
// them out again from the top of the window.
void RacesBoard::SetPlayerPosition(float fp) {
    if (playerListIndex < 0 || leaderboardItems.empty()) return;
    const float h = H();
    const int current = TournamentRules::RoundHalfEven(fp);
    playerPositionCurrent = current;
    UILeaderboardItem& player = PlayerRow();
    player.SetNumber(current);
    player.Object().SetName("Player Position " + std::to_string(current));
    // Above slot 3's place the row stands still while the rivals scroll past; for smaller values
    // it moves up itself. With playerListIndex 3, fp 5 keeps it in slot 3, while fp 1.5 puts it
    // halfway between slots 1 and 2.
    const float playerY = h / 2.0f - h * std::min(fp, static_cast<float>(playerListIndex));
    player.Rect().SetAnchoredY(playerY);
    // Comes after the row has moved, since the button copies the row's position and scale.
    if (followsNameButton) PlaceChangeNameButton();

    const int start = playerPositionStart;
    const int target = playerPositionTarget;
    std::size_t next = 0;
    for (int i = current - rowsAround; i <= current + rowsAround; ++i) {
        // The player has left the starting place, so no rival is drawn for it; the overtaken rival
        // from just above drops into it at the end.
        if (i == start) continue;
        // Steps over the player's own row, which is already placed.
        if (static_cast<int>(next) == playerListIndex) ++next;
        if (next >= leaderboardItems.size()) break;
        UILeaderboardItem& row = *leaderboardItems[next++];
        float e = h * (fp - static_cast<float>(i));
        if (i < target) {
            // Rivals ahead of the target are not overtaken, so they keep at least their final
            // distance even if fp falls below the target.
            e = std::max(e, h * static_cast<float>(target - i));
        } else if (i < start && fp - static_cast<float>(target) < 0.1f) {
            // The last tenth of a place: the overtaken rows drop into their new slot, and the player's row settles.
            const float f = Engine::Eased(Engine::Ease::InSine, 1.0f - 10.0f * (fp - static_cast<float>(target)));
            player.GetTransform().SetLocalScale(playerScale + std::clamp(f, 0.0f, 1.0f) * (1.0f - playerScale));
            // At the target f reaches 1 and the row ends a full slot lower: with target 5, the
            // rival from place 5 goes from level with the player to one row below.
            e -= f * h;
        }
        row.Rect().SetAnchoredY(playerY + e);
        int number = i;
        int shown = i;
        // An overtaken rival already stands one place lower in the shifted standings. While its
        // row is above the player it keeps the old number i but takes its name and ball from i +
        // 1; once below, it shows i + 1 as well. Climbing from 8 to 5, the rivals from 5, 6 and 7
        // end at 6, 7 and 8.
        if (e < 0.0f && i <= start) {
            number = shown = i + 1;
        } else if (e > 0.0f && i >= target) {
            shown = i + 1;
        }
        row.SetNumber(number);
        if (row.nameLabel) row.nameLabel->SetText(LeaderboardData::GetPlayerNameForPosition(shown));
        if (row.ballIcon)
            row.ballIcon->sprite = SphereSprites::GetSprite(LeaderboardData::GetPlayerSphereForPosition(shown));
        row.Object().SetName("Position " + std::to_string(shown));
    }
    UpdatePodium();
}

void RacesBoard::OnButtonChangePlayerName() {
    if (playerListIndex >= 0 && OnChangePlayerName) OnChangePlayerName(PlayerRow().nameLabel);
}

void RacesBoard::Update() {
    if (!timeLabel) return;
    // The end is compared with the UTC clock, so SetLeaderboardDetails has to be given a UTC time.
    timeLabel->SetText(TournamentRules::CountdownText(Engine::TimeSpan{endTime.ticks - Engine::Clock::UtcNow().ticks}));
}

void RacesBoard::OnDisable() {
    // The climb's callbacks hold a pointer to this board, so the tweens are stopped before the
    // base class finishes disabling it.
    leaderboardAni.Kill();
    mainAnimation.Kill();
    if (coinParticlesSmall) coinParticlesSmall->Hide(true);
    if (starParticlesSmall) starParticlesSmall->Hide(true);
    UIWindow::OnDisable();
}

}  // namespace Vessa
