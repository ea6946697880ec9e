#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"

namespace Vessa {

class MediatorManager;
class SharedData;

/// The controller of one feature's screen or flow. It lives from its `Create` to the end of the frame in which it
/// closes.
///
///     Engine::Ref<MediatorShop> MediatorShop::Create(SharedData& shared, Engine::Action<> onClose) {
///         return Open<MediatorShop>(shared, onClose);  // constructs it, registers it and calls `Init(onClose)`
///     }
class BaseMediator : public Engine::Owner {
public:
    explicit BaseMediator(SharedData& shared) : shared(shared) {}

    /// False as soon as it has closed, though handles still reach it until the frame ends.
    [[nodiscard]] bool IsAlive() const { return alive; }
    /// Like "[Vessa.MediatorShop]".
    [[nodiscard]] std::string Name() const;

    /// Closes it. A second time is an error.
    void DestroyMediator();

    /// For an owner: closes the mediator if there is one and it is still open, and forgets it.
    template <class Mediator>
    static void Close(Engine::Ref<Mediator>& mediator) {
        const Engine::Ref<Mediator> open = std::exchange(mediator, nullptr);
        if (open && open->IsAlive()) open->DestroyMediator();
    }

protected:
    template <class Mediator, class... Args>
    static Engine::Ref<Mediator> Open(SharedData& shared, Args&&... args) {
        auto created = std::make_unique<Mediator>(shared);
        Mediator& mediator = *created;
        Register(std::move(created));
        mediator.Init(std::forward<Args>(args)...);
        return mediator;
    }

    /// Undoes `Init`, and calls the continuation that `Create` was given.
    virtual void OnDestroyMediator() {}

    /// For a handler that ends the feature: true when it is too late for that, which is logged with `tag`.
    [[nodiscard]] bool ReportIfDead(std::string_view tag) const;

    SharedData& shared;

private:
    static void Register(std::unique_ptr<BaseMediator> mediator);

    Engine::Ref<MediatorManager> manager;
    bool alive = false;
};

}  // namespace Vessa
