#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace Engine {

enum class LoadStatus { None, Succeeded, Failed };

/// The part of `AssetRequest` that does not depend on the type of the asset.
class AssetRequestBase {
public:
    /// False for a request that was never made or has been released.
    [[nodiscard]] bool IsValid() const { return state != nullptr; }
    [[nodiscard]] bool IsDone() const { return Status() != LoadStatus::None; }
    [[nodiscard]] LoadStatus Status() const { return state ? state->status : LoadStatus::None; }
    /// Why it failed.
    [[nodiscard]] std::string Error() const { return state ? state->error : std::string(); }

    /// Gives up this handle. The asset is unloaded when nobody else holds it.
    void Release();

    /// Finishes the requests of earlier frames. For the runtime.
    static void CompletePending();
    static void DropPending();

protected:
    struct State {
        std::string path;
        Asset<void> (*find)(std::string_view path) = nullptr;
        Asset<void> asset;
        std::string error;
        LoadStatus status = LoadStatus::None;
        Event<> completed;

        void Complete();
    };

    void Begin(std::string_view path, Asset<void> (*find)(std::string_view path));

    std::shared_ptr<State> state;

private:
    static std::vector<std::shared_ptr<State>>& Pending();
};

/// A load that completes at the start of the next frame. A routine can await it for the asset.
template <class T>
class AssetRequest : public AssetRequestBase {
public:
    AssetRequest() = default;
    explicit AssetRequest(std::string_view path) {
        Begin(path, [](std::string_view wanted) -> Asset<void> { return Assets::Find<T>(wanted); });
    }

    /// Null until it is done, and when it failed.
    [[nodiscard]] Asset<T> Result() const { return state ? std::static_pointer_cast<T>(state->asset) : nullptr; }

    Asset<T> WaitForCompletion() const {
        if (state) state->Complete();
        return Result();
    }

    /// Calls back with the result, at once if it is already there.
    void OnCompleted(const Action<Asset<T>>& callback) const {
        if (!state || IsDone()) return callback(Result());
        // The state outlives its own event.
        state->completed.Add(Forever(),
                             [callback, &asset = state->asset] { callback(std::static_pointer_cast<T>(asset)); });
    }

    Task<Asset<T>> operator co_await() const { return Await(*this); }

private:
    static Task<Asset<T>> Await(AssetRequest request) {
        while (request.IsValid() && !request.IsDone()) co_await NextFrame();
        co_return request.Result();
    }
};

namespace Assets {

template <class T>
AssetRequest<T> LoadAsync(std::string_view path) {
    return AssetRequest<T>(path);
}

}  // namespace Assets
}  // namespace Engine
