/*
 * Shows a list of scores in a window loaded from a prefab. Install hooks Open to the games
 * service's request event; each request then loads a new view and adds one row per entry, in the
 * order given. The view destroys its own object when its close button is clicked.
 */
#include "flow/account/LeaderboardView.h"

#include "engine/animation/Tween.h"
#include "engine/assets/Template.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "foundation/resources/ResourceHandler.h"
#include "services/OutsideServices.h"
#include "services/account/GamesService.h"

namespace Vessa {

REGISTER_COMPONENT(LeaderboardView);

void LeaderboardView::Install() {
    auto& requests = OutsideServices::Get().games->OnShowLeaderboard;
    // A handler that is already there wins, so a second Install adds nothing.
    if (!requests.HasHandlers()) requests.Add(Engine::Forever(), Open);
}

void LeaderboardView::Open(const std::vector<LeaderboardRow>& rows) {
    const auto view = ResourceHandler::LoadComponent<LeaderboardView>("Prefabs/_UI/Account/LeaderboardView");
    for (const LeaderboardRow& entry : rows) view->AddRow(entry);
}

void LeaderboardView::Describe(Engine::Fields& fields) {
    fields("window", window)("list", list)("row", row)("buttonClose", buttonClose);
}

void LeaderboardView::Awake() {
    constexpr float popSeconds = 0.25f;
    constexpr float popFromScale = 0.8f;
    buttonClose->onClick.Add(*this, [this] { Engine::Destroy(Object()); });
    // Grows from 0.8 to full size in a quarter second; OutBack overshoots slightly before
    // settling.
    Engine::Tween(*this).Scale(*window, 1.0f, popSeconds, Engine::Ease::OutBack).From(popFromScale);
}

void LeaderboardView::AddRow(const LeaderboardRow& entry) {
    // The row template must have the name as its first text and the score as its last; with just
    // one text the score would overwrite the name.
    const auto labels = row->Instantiate(list).GetComponentsInChildren<Engine::Text>();
    labels.front()->text = entry.playerName;
    labels.back()->text = std::to_string(entry.score);
}

}  // namespace Vessa
