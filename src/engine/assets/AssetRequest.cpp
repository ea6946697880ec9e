/*
 * Carries a load from Begin, which queues it, to Complete, which finds the asset, records the
 * outcome and tells the listeners. The queue and the handles share each state, so a request
 * finishes even if its handle is released first.
 */
#include "engine/assets/AssetRequest.h"

namespace Engine {

void AssetRequestBase::State::Complete() {
    // WaitForCompletion may finish a request that is still queued; the later call then does
    // nothing.
    if (status != LoadStatus::None) return;
    try {
        asset = find(path);
        if (!asset) error = fmt::format("{}: there is no such asset", path);
    } catch (const std::exception& failure) {
        error = failure.what();
        Log::CurrentException();
    }
    status = asset ? LoadStatus::Succeeded : LoadStatus::Failed;
    // The status is set first, so that a listener sees the request as done. The event is moved out
    // before it is called and freed afterwards.
    std::exchange(completed, {})();
}

void AssetRequestBase::Begin(std::string_view path, Asset<void> (*find)(std::string_view path)) {
    state = std::make_shared<State>();
    state->path = path;
    state->find = find;
    Pending().push_back(state);
}

void AssetRequestBase::Release() {
    if (!state) return;
    // Copied because the next line may free the state, which must let go of the asset before the
    // cache can find it unused.
    const std::string path = state->path;
    state.reset();
    Assets::UnloadIfUnused(path);
}

void AssetRequestBase::CompletePending() {
    // The queue is emptied before the walk, so a request begun by a listener waits for the next
    // call.
    for (const auto& request : std::exchange(Pending(), {})) request->Complete();
}

void AssetRequestBase::DropPending() {
    std::exchange(Pending(), {});
}

std::vector<std::shared_ptr<AssetRequestBase::State>>& AssetRequestBase::Pending() {
    static std::vector<std::shared_ptr<State>> pending;
    return pending;
}

}  // namespace Engine
