#pragma once

#include <memory>

#include "services/ads/IAdProvider.h"

namespace Telvane {

/// The base of the three flow coordinators: their tie to a provider and its events.
class AdFlow : public Engine::Owner {
public:
    void Attach(IAdProvider& provider);
    /// Stops listening. The flow's state stays as it is.
    virtual void Detach();

protected:
    virtual void Subscribe(IAdProvider& provider) = 0;

    /// Calls `handler` for each raise of the event, until the flow is detached.
    template <class... Args, class Handler>
    void Listen(Engine::Event<Args...>& event, Handler handler) {
        event.Add(*attachment, std::move(handler));
    }

    IAdProvider* adProvider = nullptr;

private:
    std::unique_ptr<Engine::Owner> attachment;
};

}  // namespace Telvane
