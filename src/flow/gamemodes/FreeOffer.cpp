/*
 * Spends a ticket for the offer's placement, records the skipped ad, and passes the caller's
 * callback to the ticket animation.
 */
#include "flow/gamemodes/FreeOffer.h"

#include "flow/analytics/EventAnalyticsController.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/SharedGameplayData.h"
#include "flow/hub/UI.h"
#include "progress/economy/Economy.h"

namespace Vessa {

void ClaimFreeOffer(SharedData& shared, const FreeOffer& offer, Engine::Action<> onGranted) {
    shared.ConsumeRVTicket(offer.placement);
    // With no gameplay data in hand the skip still reaches analytics below.
    if (offer.recordInRun && shared.currGameplayData) shared.currGameplayData->adsSkippedRV.push_back(offer.placement);
    if (shared.eventAnalytics)
        shared.eventAnalytics->BeginRVSkipped(offer.source, offer.trigger, offer.action, offer.placement);
    shared.ui->ConsumeRVTicket(shared.economy->GetRVTickets(), std::move(onGranted));
}

}  // namespace Vessa
