/*
 * Opens the shop's container, hooks the page up once the container reports it shown, and on
 * closing unhooks both before hiding it. The page can be reached only from OnShown on, so closing
 * has to cope with a page that never came.
 */
#include "flow/shop/MediatorShop.h"

#include "flow/analytics/EventAnalyticsController.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/UI.h"
#include "flow/shop/ScreenShop.h"
#include "progress/economy/Economy.h"
#include "ui/framework/UIItemContainer.h"

namespace Vessa {

Engine::Ref<MediatorShop> MediatorShop::Create(SharedData& shared, bool userInitiated) {
    return Open<MediatorShop>(shared, userInitiated);
}

void MediatorShop::Init(bool isUserInitiated) {
    userInitiated = isUserInitiated;
    UIItemContainer& container = *shared.ui->screenShopContainer;
    container.resourcePath = screenPath;
    // Set before Show, so that a container that reports at once still finds its listener.
    container.OnShown = {*this, &MediatorShop::OnShown};
    container.Show(false);
    if (shared.eventAnalytics) {
        shared.eventAnalytics->LogHomeScreenAction(EventVocabulary::HomeScreenAction::TabShop,
                                                   shared.economy->GetLastUnlockedLevel());
    }
}

void MediatorShop::OnShown() {
    screenShop = shared.ui->screenShopContainer->GetScreen<ScreenShop>();
    screenShop->Show(false);
    screenShop->SetActions({*this, [this] {
                                if (!ReportIfDead("Shop-OnExit")) DestroyMediator();
                            }});
    // The cards are the page's own: they tell how coins, keys and tickets are earned, and sell nothing.
    screenShop->RefreshContentLayout();
}

void MediatorShop::OnDestroyMediator() {
    // Null if the shop closes before its container was shown.
    if (screenShop) screenShop->SetActions({});
    UIItemContainer& container = *shared.ui->screenShopContainer;
    container.OnShown = {};
    container.Hide(false);
}

}  // namespace Vessa
