/*
 * Follows asset requests and writes a single error line for each one that fails. `Watch` starts a
 * routine that waits for the request to finish, and a failure goes to `Diagnose`, which joins the
 * prefix, status, error text and file location. Synthetic failures enter at `Diagnose` directly,
 * so both kinds of line have the same layout.
 */
#include "foundation/resources/AssetLoadDiagnostics.h"

namespace AssetLoadDiagnostics {
namespace {

/// An address has at most one location: its file. Derived assets have none.
std::string DescribeLocations(std::string_view key) {
    // Whatever follows '#' is cut off: "a/b#c" is looked up as "a/b.json". A key without '#' is
    // used whole.
    const std::string file = fmt::format("{}.json", key.substr(0, key.find('#')));
    if (!Engine::Assets::FileExists(file)) return "locations_status=Succeeded locations_count=0";
    return fmt::format(
        "locations_status=Succeeded locations_count=1 loc[0]_internalId={} loc[0]_provider=JsonFile loc[0]_deps=0",
        Engine::Assets::FullPath(file));
}

void Diagnose(std::string_view operation, std::string_view key, std::string_view context, std::string_view status,
              std::string_view exception) {
    Engine::Log::Error("{} status={} exception={} {}", Prefix(operation, key, context), status,
                       exception.empty() ? "<no exception>" : exception, DescribeLocations(key));
}

// Takes its strings by value, because it runs on for frames after the caller's views may have
// gone.
Engine::Routine DiagnoseFailure(Engine::AssetRequestBase request, std::string operation, std::string key,
                                std::string context) {
    while (!request.IsDone()) co_await Engine::NextFrame();
    if (request.Status() != Engine::LoadStatus::Succeeded) {
        Diagnose(operation, key, context, Engine::EnumName(request.Status()), request.Error());
    }
}

}  // namespace

void Watch(const Engine::AssetRequestBase& request, std::string_view operation, std::string_view key,
           std::string_view context) {
    Engine::StartRoutine(Engine::Forever(),
                         DiagnoseFailure(request, std::string(operation), std::string(key), std::string(context)));
}

// The parent is held by reference object and not by raw pointer, as it may be destroyed before the
// load ends.
Engine::AssetRequest<Engine::Template> InstantiateAsync(
    std::string_view key, Engine::Transform* parent, std::string_view context,
    const Engine::Action<Engine::Ref<Engine::SceneObject>>& onCompleted) {
    auto request = Engine::Assets::LoadAsync<Engine::Template>(key);
    Watch(request, "instantiate", key, context);
    request.OnCompleted(
        {Engine::Forever(), [onCompleted, parent = Engine::Ref(parent)](const Engine::Asset<Engine::Template>& prefab) {
             // The callback is tested before instantiating, so no instance is made that nobody
             // would receive. A failed load still calls back, with null.
             if (onCompleted) onCompleted(prefab ? &prefab->Instantiate(parent) : nullptr);
         }});
    return request;
}

void LogSyntheticFailure(std::string_view key, std::string_view context, std::string_view exceptionText) {
    Diagnose("synthetic_failure", key, context, "SyntheticFailure", exceptionText);
}

// Frame and time are read when the text is built. For a watched request they tell when the failure
// was noticed, not when loading began.
std::string Prefix(std::string_view operation, std::string_view key, std::string_view context) {
    return fmt::format("[AssetLoadDiagnostics] op={} key={} context={} frame={} t={:.3f}", operation, key, context,
                       Engine::Time::FrameCount(), Engine::Time::RealtimeSinceStartup());
}

}  // namespace AssetLoadDiagnostics
