/*
 * Runs the screen on which a player waits for race opponents and then starts the race. Init binds
 * the buttons, collects the ball pictures and records where the parts rest; Show puts the parts
 * back from those records and begins a search. The search is a timed display on showSequence: its
 * length is drawn at random, ShowOpponents reveals the balls, and the closing step sets
 * opponentsReady and brings in the race button. The owner passes in actions, ball models and
 * ticket values through the setters.
 */
#include "flow/races/ScreenStartRacesLeaderboard.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "progress/economy/LeaderboardData.h"
#include "ui/buttons/UIButton.h"
#include "ui/displays/SphereSprites.h"
#include "ui/displays/TicketsDisplay.h"
#include "ui/text/Localization.h"

namespace Vessa {

REGISTER_COMPONENT(ScreenStartRacesLeaderboard);

namespace {

constexpr float searchShortest = 1.0f;  // s
constexpr float searchLongest = 3.0f;
constexpr float raceLabelWithTickets = -55.0f;

// Lays out the label's parent again after a text change, so that what the parent arranges follows
// the new width. A label without a parent is left alone.
void Rebuild(const Engine::Text& label) {
    if (Engine::Transform* parent = label.GetTransform().Parent()) Engine::Layout::RebuildAll(parent->Object());
}

}  // namespace

void ScreenStartRacesLeaderboard::Describe(Engine::Fields& fields) {
    RacesBoard::Describe(fields);
    fields("containerSummary", containerSummary)("containerLeaderboard", containerLeaderboard);
    fields("containerTitle", containerTitle)("buttonRace", buttonRace)("buttonRaceLabel", buttonRaceLabel);
    fields("buttonRaceTickets", buttonRaceTickets)("buttonBack", buttonBack)("buttonBackLabel", buttonBackLabel);
    fields("opponentsStatusLabel", opponentsStatusLabel)("opponentsStatusDots", opponentsStatusDots);
    fields("opponentsList", opponentsList);
}

void ScreenStartRacesLeaderboard::Init() {
    RacesBoard::Init();
    if (buttonRace) buttonRace->SetAction({*this, &ScreenStartRacesLeaderboard::OnButtonRace});
    if (buttonBack) buttonBack->SetAction({*this, &ScreenStartRacesLeaderboard::OnButtonBack});
    if (opponentsList) {
        // The order of the children becomes the order in which the balls appear. A child without
        // an Image is skipped and does not count towards the timing.
        for (const Engine::Transform* child : opponentsList->GetTransform().Children())
            if (const auto picture = child->Object().GetComponent<Engine::Image>()) oppsBalls.push_back(picture);
    }
    // Recorded once, before Show scales anything, so that repeated shows do not shrink the parts
    // further: a summary at scale 1 gets 0.9 on the first show and on the tenth. A missing rect
    // yields a default Placing, which Show does not apply.
    const auto remember = [](const Engine::Ref<Engine::RectTransform>& rect) {
        return rect ? Placing{rect->AnchoredPosition(), rect->GetTransform().LocalScale()} : Placing{};
    };
    summaryStart = remember(containerSummary);
    titleStart = remember(containerTitle);
    leaderboardStart = remember(containerLeaderboard);
    raceStart = buttonRace ? remember(&buttonRace->Rect()) : Placing{};
}

void ScreenStartRacesLeaderboard::Show(bool instant) {
    RacesBoard::Show(instant);
    // The owner's 3D ball stands on this spot.
    if (rewardSphere) rewardSphere->Object().SetActive(false);
    if (buttonBackLabel) Localization::Localize(buttonBackLabel.Get(), &Localization::txtBack);
    const auto place = [](const Engine::Ref<Engine::RectTransform>& rect, Vector2 position, Vector3 scale) {
        if (!rect) return;
        rect->SetAnchoredPosition(position);
        rect->GetTransform().SetLocalScale(scale);
    };
    place(containerSummary, summaryStart.position, summaryStart.scale * shrunk);
    place(containerTitle, titleStart.position, titleStart.scale);
    // Only the scale comes from the record here and for the race button; their positions are fixed
    // values.
    place(containerLeaderboard, {0.0f, 0.0f}, leaderboardStart.scale * shrunk);
    if (buttonRace) place(&buttonRace->Rect(), {0.0f, raceButtonY}, raceStart.scale);
    SearchOpponents();
}

void ScreenStartRacesLeaderboard::SearchOpponents() {
    // Comes back to true only in the closing step, so a sequence killed by StopShowSequence or
    // OnDisable leaves it false.
    opponentsReady = false;
    if (buttonRace) buttonRace->Hide(true);
    if (buttonBack) buttonBack->Hide(true);
    if (opponentsStatusLabel) {
        opponentsStatusLabel->SetText(findingText);
        Rebuild(*opponentsStatusLabel);
    }
    if (opponentsStatusDots) opponentsStatusDots->SetActive(true);
    for (const auto& ball : oppsBalls) ball->Object().SetActive(false);
    if (opponentsList) Engine::Layout::RebuildAll(opponentsList->Object());

    screenLoadingDuration = Engine::Random::Range(searchShortest, searchLongest);
    // With 8 balls and a 2 s search the interval is 0.25 s. Without balls the whole duration
    // stands in, which avoids a division by zero.
    opponentShowInterval =
        oppsBalls.empty() ? screenLoadingDuration : screenLoadingDuration / static_cast<float>(oppsBalls.size());
    showSequence.Start(*this)
        .Progress(screenLoadingDuration, Engine::Ease::InSine, [this](float value) { ShowOpponents(value); })
        .Call([this] {
            opponentsReady = true;
            if (buttonRace) buttonRace->Show(false);
            if (opponentsStatusLabel) opponentsStatusLabel->SetText(readyText);
            if (opponentsStatusDots) opponentsStatusDots->SetActive(false);
            // Comes last, so that the layout is worked out with the new text and with the dots
            // already off.
            if (opponentsStatusLabel) Rebuild(*opponentsStatusLabel);
        });
}

void ScreenStartRacesLeaderboard::ShowOpponents(float value) {
    for (std::size_t i = 0; i < oppsBalls.size(); ++i) {
        // The left side comes to value times the number of balls, so ball i appears at value i /
        // count: with 8 balls, ball 0 at once, ball 4 at 0.5 and ball 7 at 0.875. Balls are only
        // switched on here; SearchOpponents switches them off.
        if (screenLoadingDuration * value / opponentShowInterval >= static_cast<float>(i))
            oppsBalls[i]->Object().SetActive(true);
    }
}

int ScreenStartRacesLeaderboard::OpponentsShown() const {
    int shown = 0;
    for (const auto& ball : oppsBalls) shown += ball->Object().IsActiveSelf() ? 1 : 0;
    return shown;
}

void ScreenStartRacesLeaderboard::SetActions(Engine::Action<> onRace, Engine::Action<> onBack,
                                             Engine::Action<Engine::Ref<Engine::Text>> onChangePlayerName) {
    OnRace = std::move(onRace);
    OnBack = std::move(onBack);
    OnChangePlayerName = std::move(onChangePlayerName);
}

void ScreenStartRacesLeaderboard::SetDetails(const std::vector<std::string>& /*opponentsNames*/,
                                             const std::vector<VessaSphereModels>& opponentsSpheres) {
    // Stops at the shorter list: with 8 balls and 5 models, the last 3 balls keep the sprite they
    // had.
    for (std::size_t i = 0; i < oppsBalls.size() && i < opponentsSpheres.size(); ++i)
        oppsBalls[i]->sprite = SphereSprites::GetSprite(opponentsSpheres[i]);
}

void ScreenStartRacesLeaderboard::SetTickets(bool active, int current, int max, int cost) {
    if (ticketsDisplayTitle) ticketsDisplayTitle->Object().SetActive(active);
    if (buttonRaceTickets) buttonRaceTickets->Object().SetActive(active);
    if (active) {
        if (ticketsDisplayTitle) ticketsDisplayTitle->SetValue(current, max);
        if (buttonRaceTickets) buttonRaceTickets->SetValue(cost, 0);
    }
    // The label moves aside for the price and returns to x = 0 when no tickets are shown.
    if (buttonRaceLabel)
        Engine::RectTransform::Of(buttonRaceLabel->Object()).SetAnchoredX(active ? raceLabelWithTickets : 0.0f);
}

void ScreenStartRacesLeaderboard::PlayAdvance() {
    StartLeaderboardAnimation(0.0f);
    // The wait lets the rows finish moving; the data is saved before the owner hears of the end,
    // so its callback runs after the save.
    mainAnimation.Start(*this).Wait(moveDuration).Call([this] {
        LeaderboardData::Save();
        if (OnAdvanceFinish) OnAdvanceFinish();
    });
}

void ScreenStartRacesLeaderboard::OnButtonRace() {
    if (OnRace) OnRace();
}

void ScreenStartRacesLeaderboard::OnButtonBack() {
    if (OnBack) OnBack();
}

void ScreenStartRacesLeaderboard::OnDisable() {
    // The steps of the sequence write to this screen's buttons and balls, so it must not run on
    // while the screen is disabled.
    showSequence.Kill();
    RacesBoard::OnDisable();
}

}  // namespace Vessa
