#pragma once

#include <initializer_list>
#include <optional>

#include "engine/assets/AssetRequest.h"
#include "gameplay/pickups/CollectableTypes.h"
#include "gameplay/sound/MusicPlayer.h"
#include "gameplay/sound/SoundOutputBus.h"
#include "gameplay/sound/SoundStorableData.h"
#include "gameplay/sound/SphereSoundController.h"
#include "gameplay/sound/UISounds.h"

namespace Telvane {
class AdController;
}

namespace Vessa {

class SoundEmitter;

enum class SoundControllerInitState { NotStarted, LoadingConfig, Ready, Failed };

/// The game's one sound service: music, the sounds of a level and of the interface, and the player's volumes.
/// Whatever would play a sound does nothing until the configuration has loaded.
class SoundController final : public Engine::Component {
public:
    /// Replaces any earlier controller with a new one, which begins to load.
    static SoundController& Init();
    static inline Engine::Ref<SoundController> Instance;

    [[nodiscard]] SoundControllerInitState InitState() const { return initState; }
    [[nodiscard]] bool IsReady() const { return initState == SoundControllerInitState::Ready; }
    [[nodiscard]] Engine::Asset<SoundConfigurationHolder> DEBUG_GetSoundConfigurationHolder() const { return sounds; }

    // Volumes, each 0..1.

    [[nodiscard]] float SoundVolume() const { return persistentSoundData.soundVolume; }
    [[nodiscard]] float MusicVolume() const { return persistentSoundData.musicVolume; }
    [[nodiscard]] bool IsMusicEnabled() const { return MusicVolume() > 0; }
    void SetSoundVolume(float volume);
    void SetMusicVolume(float volume);
    /// Silences the game while one of this controller's ads plays sound.
    void SetupAdAudioHandler(Telvane::AdController& adController);
    void OnAdAudioEvent(bool playing);

    /// False when there is no source, or no configuration yet.
    bool AssignOutput(Engine::AudioSource* source, SoundOutputBus bus) const;
    [[nodiscard]] Engine::AudioBus GetOutputGroup(SoundOutputBus bus) const;

    // Music. All environments share one piece.

    void PrepareForEnvironment(int /*environmentId*/) { ChangeEnvironment(0); }
    void PrepareForEnvironment(std::string_view /*environmentId*/) { ChangeEnvironment(0); }
    void ChangeEnvironment(int environmentId);
    void ChangeEnvironment(Engine::Asset<EnvironmentSoundsHolder> holder);
    void SetMusicSourcePlaying(bool shouldPlay) { music.SetPlaying(shouldPlay); }
    void UpdateMusicSourcePlaybackForVolume() { music.SetPlaying(IsMusicEnabled()); }
    void GameMusicSetPredefinedRandomStartTime(bool random) { music.JumpToStartPoint(random); }
    /// Switches the music's bus between silence and its level before.
    void MuteMusic();

    // The level.

    void EnterLevel();
    void ExitLevel();
    void OnSoundEmitterCreated(Engine::Ref<SoundEmitter> emitter);
    void OnFinishReached();
    void OnRespawn();
    void OnSpawnPoint();
    void OnCheckpoint();
    void OnKey();
    void OnCollectable(CollectableTypes type);
    void OnPortalOpen();
    void OnEnvironmentPortal();

    // The ball.

    void SetVessaTarget(Engine::Ref<Shared::VessaTarget> target) { sphereSounds->SetVessaTarget(target); }
    void SetTopSpeed(float topSpeed) { sphereSounds->SetTopSpeed(topSpeed); }
    void PrepareForSphere(const VessaSphereData& sphere) { sphereSounds->LoadSphereSounds(sphere); }
    void PrepareForSphere(VessaSphereModels model) { sphereSounds->LoadSphereSounds(model); }
    void PrepareForSphere(int model) { PrepareForSphere(static_cast<VessaSphereModels>(model)); }
    void OnSphereStartMoving();
    void OnSphereStopMoving();
    void OnSphereDeath();
    void OnPause();
    void OnResume();
    void OnSphereCollision(const Engine::Collision& collision, float intensity);

    /// Has the clips synthesised ahead of their first play, unless a developer has switched that off.
    static void WarmClips(std::initializer_list<Engine::Asset<Engine::AudioClip>> clips);
    /// The switch as it stood when it was first asked for.
    static bool WarmClipsEnabled();
    static bool GetWarmClipsPref();
    static void SetWarmClipsPref(bool enabled);

private:
    static constexpr float silentDecibels = -80;

    void OnApplicationQuit() override { persistentSoundData.Save(); }
    void OnDestroy() override;

    void Configure();
    Engine::Routine LoadSoundConfigurationHolder();
    void BecomeReady();
    Engine::AudioSource& AddSource(const Sound& sound, SoundOutputBus bus = SoundOutputBus::SoundFx);
    void ConfigureEmitter(SoundEmitter& emitter);
    void ApplyVolumesToMixer() const;
    Engine::Routine VerifyAdAudioMute();

    SoundControllerInitState initState = SoundControllerInitState::NotStarted;
    Engine::AssetRequest<SoundConfigurationHolder> soundConfigHandle;
    Engine::Asset<SoundConfigurationHolder> sounds;
    SoundStorableData persistentSoundData;
    std::vector<Engine::Ref<SoundEmitter>> waitingSoundEmitters;

    Engine::Ref<SphereSoundController> sphereSounds;
    std::optional<UISounds> uiSounds;
    MusicPlayer music;
    float previousMusicVolume = silentDecibels;

    Engine::Ref<Engine::AudioSource> checkpointSource;
    Engine::Ref<Engine::AudioSource> spawnpointSource;
    Engine::Ref<Engine::AudioSource> keyWindowOpenSource;
    Engine::Ref<Engine::AudioSource> finishSource;
    Engine::Ref<Engine::AudioSource> pickupsWindowCloseSource;

    Engine::Ref<Telvane::AdController> adAudioHandlerController;
    Engine::RoutineHandle adAudioMuteVerificationRoutine;
    bool adAudioMuted = false;
};

}  // namespace Vessa
