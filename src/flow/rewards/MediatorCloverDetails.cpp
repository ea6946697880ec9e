/*
 * Leads the player through the clover details screen and its info popup. Create passes the
 * continuation to Init, which shows the details in one shared container; once they are up, the
 * buttons are bound and the leaves filled in. The info popup uses a second container, so the
 * details stay in place beneath it. Leaving the details ends the mediator, and OnDestroyMediator
 * hides the screen and calls OnContinue.
 */
#include "flow/rewards/MediatorCloverDetails.h"

#include "engine/core/Log.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/UI.h"
#include "flow/rewards/ScreenCloverDetails.h"
#include "flow/rewards/ScreenCloverInfo.h"
#include "foundation/storage/UserPrefs.h"
#include "progress/economy/Economy.h"
#include "ui/framework/UIItemContainer.h"

namespace Vessa {

namespace {
constexpr std::string_view detailsPath = "Prefabs/_UI/Clover/ScreenCloverDetails";
constexpr std::string_view infoPath = "Prefabs/_UI/Clover/ScreenCloverInfo";
}  // namespace

Engine::Ref<MediatorCloverDetails> MediatorCloverDetails::Create(SharedData& shared, Engine::Action<> onContinue) {
    return Open<MediatorCloverDetails>(shared, std::move(onContinue));
}

void MediatorCloverDetails::Init(Engine::Action<> onContinue) {
    OnContinue = std::move(onContinue);
    UIItemContainer& container = *shared.ui->genericScreenContainerOnTop;
    // The container is shared, so path and callback are set anew here, and before Show, which
    // needs both.
    container.resourcePath = detailsPath;
    container.OnShown = {*this, &MediatorCloverDetails::ScreenDetails_OnShown};
    container.Show(false);
}

void MediatorCloverDetails::ScreenDetails_OnShown() {
    screenDetails = shared.ui->genericScreenContainerOnTop->GetScreen<ScreenCloverDetails>();
    if (!screenDetails) return;
    screenDetails->SetActions({*this, &MediatorCloverDetails::ScreenDetails_OnInfo}, {},
                              {*this, &MediatorCloverDetails::ScreenDetails_OnExit});
    RefreshCloverDetails();
    // Without a stored value this reads false, so the info opens by itself the first time and
    // later only through its button.
    if (UserPrefs::GetBool(ppKeyCloverDetailsShown, false)) return;
    // Stored at once, before the player has read it.
    UserPrefs::SetBool(ppKeyCloverDetailsShown, true);
    ScreenDetails_OnInfo();
}

void MediatorCloverDetails::RefreshCloverDetails() {
    // Uses screenDetails without a test; ScreenDetails_OnShown has already returned if it is null.
    screenDetails->SetDetails(shared.economy->GetCloverLeaves(), true);
    screenDetails->HideClaim();
}

void MediatorCloverDetails::ScreenDetails_OnInfo() {
    UIItemContainer& popup = *shared.ui->genericScreenContainerOnTopPopup;
    popup.resourcePath = infoPath;
    popup.OnShown = {*this, &MediatorCloverDetails::ScreenInfo_OnShown};
    popup.Show(false);
}

void MediatorCloverDetails::ScreenInfo_OnShown() {
    screenInfo = shared.ui->genericScreenContainerOnTopPopup->GetScreen<ScreenCloverInfo>();
    if (screenInfo) screenInfo->SetActions({*this, &MediatorCloverDetails::ScreenInfo_OnExit});
}

void MediatorCloverDetails::ScreenInfo_OnExit() {
    // Unbound before the popup hides, so another press on its exit does not come back here.
    if (screenInfo) screenInfo->SetActions({});
    shared.ui->genericScreenContainerOnTopPopup->Hide(false);
}

void MediatorCloverDetails::ScreenDetails_OnExit() {
    if (!IsAlive()) Engine::Log::Error("Atempt to destroy dead mediator: MediatorCloverDetails");
    DestroyMediator();
}

void MediatorCloverDetails::OnDestroyMediator() {
    // The actions point to this mediator, so they are cleared before it goes. OnContinue comes
    // last, when the container has already been told to hide.
    if (screenDetails) screenDetails->SetActions({}, {}, {});
    shared.ui->genericScreenContainerOnTop->Hide(false);
    if (OnContinue) OnContinue();
}

}  // namespace Vessa
