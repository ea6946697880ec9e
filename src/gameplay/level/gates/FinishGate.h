#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/assets/AssetRequest.h"
#include "engine/scene/Component.h"

namespace Engine {
class AudioClip;
class AudioSource;
class Camera;
class Material;
class ParticleSystem;
class RenderTexture;
class Renderer;
class Skybox;
class Texture;
}  // namespace Engine

namespace Vessa {

class CoinChest;
class Environment;
class FinishGateLine;
class PortalSkyView;
class Level;
class LevelTheme;
class Pipe;
class Terrain;

/// The arch and the stretch of road between two levels. The player's ball entering it is the finish of a run, and its
/// barrier closes the way back. Gates are pooled, and keep their state from one use to the next.
class FinishGate : public Engine::Component {
public:
    /// The object under which the pool keeps idle gates.
    static constexpr std::string_view PoolParentName = "Finish Gates Parent";

    FinishGate();
    ~FinishGate() override;
    void Describe(Engine::Fields& fields) override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    /// Without a theme, the floor wears the default theme's look.
    void SetTerrainLook(bool isBonus, bool isBonusNew, const Engine::Asset<LevelTheme>& theme);
    /// Shows the short or the long floor, hides the rails, and lets the pieces follow a level's events.
    void SetupTerrain(Level* linkedLevel, bool isLong);
    bool IslongTerrain() const { return isLongTerrain; }
    void SetPipesActive(bool state);
    /// Switches the trigger volume.
    void SetActivated(bool state);

    /// From 0, closed, to 1, open; at once.
    void SetOpenBarrier(float value);
    float OpenedValue() const { return openedValue; }
    void OpenBarrier() { MoveBarrier(1.0f, soundOpen); }
    void CloseBarrier() { MoveBarrier(0.0f, soundClose); }

    void PulseGate();
    void PlayFinishParticles();

    /// The portal modes' chest on the gate's floor: shown closed, or hidden. A gate without one ignores all three.
    void CoinChestSetActive(bool state);
    /// Only while the chest is shown.
    void CoinChestOpen();
    void CoinChestClose();
    [[nodiscard]] const Engine::Ref<CoinChest>& Chest() const { return coinChest; }

    /// Turns the gate into a window on another environment. It is drawn by a sky view, or, while the legacy switch of
    /// the sky settings is on, by the gate's own portal camera.
    void SetActivePortal(bool state, std::string environmentID);
    bool IsActivePortal() const { return isActivePortal; }
    /// The window is drawn by a sky view: the game runs and the legacy switch is off.
    [[nodiscard]] static bool UseSkyView();
    /// The world that the window shows, once it is at hand.
    [[nodiscard]] const Engine::Asset<Environment>& GateEnvironment() const { return gateEnvironment; }
    /// Shows a veil in a world's colour in place of the arch.
    void SetActiveWorldsPortal(bool state, Color portalColor);
    /// Leaves only the worlds portal's frame standing, without its veil, the arch, the portal or the floor: a chain
    /// of levels filmed as one opens under it.
    void ShowPortalFrameOnly();

    /// The player's ball entered the volume.
    static inline Engine::Event<FinishGate&> OnGateEnter;
    /// Any ball left the volume.
    static inline Engine::Event<FinishGate&> OnGateExit;
    /// Any ball touched the line.
    static inline Engine::Event<FinishGate&> OnGateCross;

    Engine::Ref<Engine::Collider> triggerCollider;
    int levelID = -1;

protected:
    virtual void PoseBarrier(float openness);

private:
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;
    Engine::Camera* GameCamera() const;
    void OpenSkyView();
    void CloseSkyView();
    void OpenLegacyView(Engine::Camera& camera);
    void CloseLegacyView();
    /// The environment, when its background load has come in.
    void PollEnvironment();
    void MoveBarrier(float to, const Engine::Asset<Engine::AudioClip>& sound);

    Engine::Ref<Engine::Collider> blockCollider;
    Engine::Ref<FinishGateLine> line;
    Engine::Ref<Engine::ParticleSystem> finishParticles;
    Engine::Ref<Engine::SceneObject> normalGate, portalGate, gateFloor, containerWorldPortal;
    Engine::Ref<Engine::Renderer> portalRenderer, rendererWorldPortal;
    Engine::Ref<Engine::Transform> ring1, ring2, ring3;
    Engine::Ref<Engine::AudioSource> audioSource;
    Engine::Asset<Engine::AudioClip> soundOpen, soundClose;
    std::vector<Engine::Ref<Terrain>> terrains, terrainsLong, terrainsWorldPortal;
    std::vector<Engine::Ref<Pipe>> pipes, pipesLong;
    Engine::Asset<LevelTheme> defaultTheme;
    Engine::Ref<CoinChest> coinChest;

    std::string gateEnvironmentID;
    Engine::Asset<Environment> gateEnvironment;
    Engine::AssetRequest<Environment> gateEnvironmentRequest;
    std::unique_ptr<PortalSkyView> skyView;
    bool skyViewActive = false;
    // The legacy window: the gate's own camera draws the other world into a texture that the window wears.
    Engine::Ref<Engine::Camera> portalCamera;
    Engine::Ref<Engine::Skybox> portalCameraSkybox;
    Engine::Asset<Engine::Texture> portalOverlay;
    Engine::Asset<Engine::Material> portalMaterial;
    Engine::Asset<Engine::RenderTexture> portalTexture;
    bool portalCameraDisabled = false;
    int windowLayer = 0;
    // What the window wears when it shows no other world.
    std::vector<Engine::Asset<Engine::Material>> veilMaterials;
    Engine::Tween tweenBarrier, aniScaleGate;
    float openedValue = 0.0f;
    bool isLongTerrain = false;
    bool isActivePortal = false;
};

}  // namespace Vessa

namespace ResourceHandler {

/// From the pool, with the short floor and no rails.
Engine::Ref<Vessa::FinishGate> GetFinishGate();
void ReleaseFinishGate(Vessa::FinishGate* gate);
/// Destroys the idle gates.
void ReleaseAllFinishGates();

}  // namespace ResourceHandler
