/*
 * Holds a world's look, takes its id from the asset's name and makes a smaller sky for portals on
 * demand. The loaders at the end turn an id into the asset's path.
 */
#include "gameplay/environment/Environment.h"

#include "engine/assets/AssetRequest.h"
#include "engine/assets/Template.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace Vessa {

void Environment::Describe(Engine::Fields& fields) {
    fields("skybox", skybox)("ambientColor", ambientColor)("fogColor", fogColor);
    fields("lightEulerAngles", lightEulerAngles)("lightColor", lightColor)("lightIntensity", lightIntensity);
    fields("skyboxManagerTemplate", skyboxManagerTemplate);
}

void Environment::SetName(std::string_view assetName) {
    // "Environment_806" becomes "806"; a name without the prefix is kept whole.
    if (assetName.starts_with(AssetPrefix)) assetName.remove_prefix(AssetPrefix.size());
    id = std::string(assetName);
}

Engine::Asset<Engine::Texture> Environment::GetSkyboxTexture() const {
    return skybox ? skybox->MainTexture() : nullptr;
}

Engine::Asset<Engine::Texture> Environment::GetPortalSky() const {
    constexpr int divisor = 4;
    // Only a weak reference is kept here, so the callers own the small picture; after the last one
    // lets go, the next call makes another.
    if (auto held = portalSky.lock()) return held;
    const auto sky = GetSkyboxTexture();
    if (!sky) return nullptr;
    auto smaller = sky->Smaller(divisor);
    // The full picture stands in and is not remembered, so the next call tries to shrink it again.
    if (!smaller) return sky;
    portalSky = smaller;
    return smaller;
}

}  // namespace Vessa

namespace {

std::string EnvironmentPath(std::string_view id) {
    return "Environments/" + std::string(Vessa::Environment::AssetPrefix) + std::string(id);
}

}  // namespace

Engine::Asset<Vessa::Environment> ResourceHandler::LoadEnvironment(std::string_view id) {
    if (id.empty()) return nullptr;
    auto environment = Engine::Assets::Find<Vessa::Environment>(EnvironmentPath(id));
    // SetName strips one prefix, so it is put in front of the requested id here.
    if (environment && environment->ID().empty())
        environment->SetName(std::string(Vessa::Environment::AssetPrefix) + std::string(id));
    return environment;
}

Engine::AssetRequest<Vessa::Environment> ResourceHandler::LoadEnvironmentAsync(std::string_view id) {
    return Engine::Assets::LoadAsync<Vessa::Environment>(EnvironmentPath(id));
}
