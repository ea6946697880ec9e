#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Assets.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace Engine {
class Material;
class Template;
class Texture;
template <class T>
class AssetRequest;
}  // namespace Engine

namespace Vessa {

/// The look of a world: its sky, ambient light, fog, sun and, where it has one, its 3D scenery behind the course.
class Environment {
public:
    static constexpr std::string_view AssetPrefix = "Environment_";
    /// The share of the sun's light that a shadow takes.
    static constexpr float shadowStrength = 0.4f;

    void Describe(Engine::Fields& fields);

    /// The world's name, or a number for the seasons' and the bonus levels' skies.
    [[nodiscard]] const std::string& ID() const { return id; }
    void SetName(std::string_view assetName);
    /// The panorama of the world's sky; null when it has none.
    [[nodiscard]] Engine::Asset<Engine::Texture> GetSkyboxTexture() const;
    /// What the bonus level's portal shows of this world: the same sky at a quarter of its size each way, as the window
    /// shows a quarter of its width across at most about 150 pixels of the screen, which 128 of its pixels still fill.
    /// One picture while any portal holds it; null when the world has no sky.
    [[nodiscard]] Engine::Asset<Engine::Texture> GetPortalSky() const;

    Engine::Asset<Engine::Material> skybox;
    Color ambientColor = Color::Hex(0x949EB8);
    Color fogColor{0.666666f, 0.666666f, 0.666666f, 1.0f};
    Vector3 lightEulerAngles{48.0f, 62.0f, 0.0f};  // degrees
    Color lightColor = Color::Hex(0xFFF2D9);
    float lightIntensity = 0.55f;
    /// The scenery, with its own camera, that is drawn behind the course.
    Engine::Asset<Engine::Template> skyboxManagerTemplate;

private:
    std::string id;
    mutable std::weak_ptr<Engine::Texture> portalSky;
};

}  // namespace Vessa

namespace ResourceHandler {

/// Null when there is no such environment.
Engine::Asset<Vessa::Environment> LoadEnvironment(std::string_view id);
/// Loads it by the next frame; once the request is done, `LoadEnvironment` hands it over at once.
Engine::AssetRequest<Vessa::Environment> LoadEnvironmentAsync(std::string_view id);

}  // namespace ResourceHandler
