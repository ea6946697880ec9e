#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/assets/Assets.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace Engine {
class Light;
class Material;
}  // namespace Engine

class SkyboxManager;

namespace Vessa {

class Environment;
class SkyRenderer;
namespace Shared {
class VessaTarget;
}

/// Turns an environment's id into the scene's sky, light, fog, weather and 3D sky. There is one, and it owns the sun.
class EnvironmentSetter final : public Engine::Component {
public:
    /// The seasons' and the bonus levels' worlds that bring weather.
    static constexpr int xmassEnvironment = 806;
    static constexpr int sunEnvironment = 810;
    static constexpr int underwaterEnvironment = 811;
    static constexpr float fogStartDistance = 60.0f;  // m
    static constexpr float fogEndDistance = 300.0f;

    /// The scene's setter, made when there is none.
    static EnvironmentSetter& instance();
    static bool Exists();
    static inline Engine::Event<std::string> OnEnvironmentChanged;

    void Describe(Engine::Fields& fields) override;

    Engine::Light& mainLight();
    void SetGameDetails(Engine::Ref<Engine::Camera> camera, Engine::Ref<Shared::VessaTarget> vessaTarget);

    /// Stores the id and applies it; tells the listeners when it is another than before. An unknown id is kept, though
    /// nothing of the look changes.
    void SetUpEnvironment(std::string_view id);
    void SetUpEnvironment(int id);
    void SetUpEnvironment();
    /// Applies it without telling anyone.
    void SetUpEnvironment(const Engine::Asset<Environment>& environment);
    /// A portal's crossing: applies the environment with `sky`, made ahead for it, as its 3D sky, and hands back the
    /// 3D sky that it replaces, or `sky` when that was not wanted.
    void SetUpEnvironment(const Engine::Asset<Environment>& environment, Engine::Ref<SkyboxManager> sky,
                          Engine::Ref<SkyboxManager>& returned);

    /// Makes or removes the weather and binds the 3D sky behind the game camera.
    void RefreshEnvironmentFX(Engine::Ref<Shared::VessaTarget> vessaTarget, Engine::Ref<Engine::Camera> camera);
    void RefreshEnvironmentFX();
    /// Makes or drops the main 3D sky after the sky switches changed, and binds it again.
    void RefreshSkies();
    /// Draws the main sky behind `camera` in place of the game camera, as an overlay, until cleared.
    void SetMainSkyTargetOverride(Engine::Ref<Engine::Camera> camera);
    void ClearMainSkyTargetOverride();

    [[nodiscard]] bool IsEnvironment(std::string_view id) const { return environmentID == id; }
    [[nodiscard]] bool IsEnvironment(int id) const { return IsEnvironment(std::to_string(id)); }
    [[nodiscard]] bool IsXmassEnvironment() const { return IsEnvironment(xmassEnvironment); }
    [[nodiscard]] bool IsSunEnvironment() const { return IsEnvironment(sunEnvironment); }
    [[nodiscard]] bool IsUnderwaterEnvironment() const { return IsEnvironment(underwaterEnvironment); }
    [[nodiscard]] const std::string& EnvironmentID() const { return environmentID; }
    [[nodiscard]] const Environment* CurrentEnvironment() const { return currentEnvironment.get(); }
    [[nodiscard]] const Engine::Asset<Environment>& CurrentEnvironmentAsset() const { return currentEnvironment; }
    [[nodiscard]] SkyboxManager* MainSky() const { return skyboxManager; }
    /// Draws the main sky, 3D or flat; made on the first refresh while playing.
    [[nodiscard]] SkyRenderer* MainSkyRenderer() const { return mainSky; }
    [[nodiscard]] Engine::Camera* GameCamera() const { return gameCamera; }

    void ReplaceSkybox(const Engine::Asset<Engine::Material>& material);
    /// Tints the sky by the level's band of ten, at once or blending over a second after `delay`.
    void UpdateSkyboxColor(int levelID, bool animated, float delay);
    void SetSkyboxTransition(float value);
    [[nodiscard]] Color SkyboxTint() const;

private:
    static constexpr float tintSeconds = 1.0f;

    void LateUpdate() override;
    void OnDestroy() override;
    void ChooseMainSky(const Engine::Asset<Environment>& environment);
    void DetachMainSky();
    void DiscardMainSky();
    void RefreshSkyboxManager();
    void RefreshMainSky();
    void UpdateMainSky();
    void MakeMainSkyRenderer();

    Engine::Ref<Engine::Light> light;
    Engine::Asset<Environment> currentEnvironment;
    std::string environmentID = "Default";
    Engine::Ref<Shared::VessaTarget> mainVessaTarget;
    Engine::Ref<Shared::VessaTarget> fxVessaTarget;
    Engine::Ref<Engine::Camera> gameCamera;
    Engine::Ref<SkyboxManager> skyboxManager;
    const Environment* skyboxEnvironment = nullptr;
    Engine::Ref<SkyboxManager> pendingSky;
    Engine::Ref<SkyboxManager> returnedSky;
    bool crossing = false;
    int lastCrossingFrame = -1;
    Engine::Ref<SkyRenderer> mainSky;
    Engine::Ref<Engine::Camera> mainSkyTargetOverride;
    Color skyboxDefaultColor;
    Engine::Asset<Engine::Material> skyboxCopy;
    // One a band of ten levels, round and round.
    std::array<Color, 5> skyboxColors{Color::Hex(0x808080), Color::Hex(0x7FA9C0), Color::Hex(0xFF8080),
                                      Color::Hex(0x8080FF), Color::Hex(0xC588BD)};
    Color tintAnimationFrom;
    Color tintAnimationTo;
    bool tintAnimation = false;
    float tintAnimationStart = 0.0f;  // s, scaled
};

}  // namespace Vessa
