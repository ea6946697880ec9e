/*
 * Ties a flow to one provider at a time; destroying the attachment's owner ends that provider's
 * subscriptions.
 */
#include "services/ads/AdFlow.h"

namespace Telvane {

void AdFlow::Attach(IAdProvider& provider) {
    Detach();
    adProvider = &provider;
    attachment = std::make_unique<Engine::Owner>();
    Subscribe(provider);
}

void AdFlow::Detach() {
    attachment.reset();
    adProvider = nullptr;
}

}  // namespace Telvane
