#pragma once

#include <string>
#include <string_view>

#include "engine/assets/AssetRequest.h"
#include "engine/assets/Template.h"

/// Loads by address that leave one detailed error in the log when they fail. `context` says who asked.
namespace AssetLoadDiagnostics {

/// Diagnoses the request if it fails.
void Watch(const Engine::AssetRequestBase& request, std::string_view operation, std::string_view key,
           std::string_view context);

template <class T>
Engine::AssetRequest<T> LoadAssetAsync(std::string_view key, std::string_view context) {
    auto request = Engine::Assets::LoadAsync<T>(key);
    Watch(request, "load_asset", key, context);
    return request;
}

/// Calls back with the new instance, or with nothing. When the callback's owner has died by then, nothing is made.
/// The request keeps the template loaded.
Engine::AssetRequest<Engine::Template> InstantiateAsync(
    std::string_view key, Engine::Transform* parent, std::string_view context,
    const Engine::Action<Engine::Ref<Engine::SceneObject>>& onCompleted);

/// Logs the diagnosis for a failure that no request reported.
void LogSyntheticFailure(std::string_view key, std::string_view context, std::string_view exceptionText);

/// The head of a diagnosis.
std::string Prefix(std::string_view operation, std::string_view key, std::string_view context);

}  // namespace AssetLoadDiagnostics

namespace ResourceHandler::LegacyAddressedLoader {

/// Blocks until the asset is there. The caller releases `handle`.
template <class T>
Engine::Asset<T> LoadSync(std::string_view key, Engine::AssetRequest<T>& handle) {
    handle = AssetLoadDiagnostics::LoadAssetAsync<T>(key, "ResourceHandler.LegacyAddressedLoader.LoadSync");
    return handle.WaitForCompletion();
}

}  // namespace ResourceHandler::LegacyAddressedLoader
