/*
 * Loads the token bar into the shared top container, fills it while hidden, and shows it when the
 * tokens fly. `done` decides the race between loading and flight: once a flight or a close has set
 * it, a screen that arrives later is hidden at once.
 */
#include "flow/gamemodes/DailyTrialsOnFinish.h"

#include "flow/gamemodes/DailyTrialsPanel.h"
#include "flow/gamemodes/ScreenDailyTrialsScreens.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/UI.h"
#include "progress/economy/Economy.h"
#include "progress/worlds/WorldsCollectionManager.h"
#include "ui/framework/UIItemContainer.h"
#include "ui/rewards/HomingParticles.h"

namespace Vessa {

namespace {

constexpr std::string_view screenPath = "Prefabs/_UI/GameModes/ScreenDailyTrialsFinish";

}  // namespace

void DailyTrialsOnFinish::Load(SharedData& shared, const Engine::Owner& owner, int tokens) {
    tokensBefore = tokens;
    screen = nullptr;
    done = false;
    loading = true;
    UIItemContainer& container = *shared.ui->genericEmptyContainerOnTop;
    container.resourcePath = screenPath;
    // Set before `Show`, so it is in place however soon the screen is ready. It captures `this`
    // and `shared` by reference, so both must outlive the wait.
    container.OnShown = {owner, [this, &shared] { OnShown(shared); }};
    container.Show(false);
}

void DailyTrialsOnFinish::OnShown(SharedData& shared) {
    UIItemContainer& container = *shared.ui->genericEmptyContainerOnTop;
    // The container is shared, so the callback is removed before it could fire for another screen.
    container.OnShown = {};
    // Too late: the tokens have been paid without it.
    if (done) return container.Hide(true);
    screen = container.GetScreen<ScreenDailyTrialsFinish>();
    if (!screen || !screen->dailyTrialsPanel) return;
    const Economy& economy = *shared.economy;
    screen->dailyTrialsPanel->SetDetails(tokensBefore, economy.GetCurrentGMMilestone(), Economy::GetGMMilestones(),
                                         shared.worldsManager->IsPrizeAvailable());
    screen->ShowPanel(false, true);
}

bool DailyTrialsOnFinish::FlyTokens(SharedData& shared, Engine::Ref<Engine::RectTransform> source, int amount) {
    // Set even when the bar is missing, so that a late load knows the flight is over.
    done = true;
    if (!screen || !screen->dailyTrialsPanel) return false;
    DailyTrialsPanel& panel = *screen->dailyTrialsPanel;
    screen->ShowPanel(true, false);
    // The count waits 1.3 s and the flight takes 1 s, so the number starts to rise after the
    // flight's time is up and finishes at 2.6 s.
    panel.AddItems(amount, countSeconds, countDelay);
    CoinParticles& particles = *shared.ui->gmTokenParticlesSmall;
    particles.source = std::move(source);
    particles.Redirect(panel.ItemsTarget());
    particles.Show(flySeconds, flyLife);
    return true;
}

void DailyTrialsOnFinish::Close(SharedData& shared) {
    done = true;
    loading = false;
    screen = nullptr;
    UIItemContainer& container = *shared.ui->genericEmptyContainerOnTop;
    container.OnShown = {};
    container.Hide(false);
}

}  // namespace Vessa
