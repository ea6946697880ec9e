/*
 * Loads the sound configuration, builds the audio sources from it and then turns game events into
 * sounds. Init creates the controller and starts the load; BecomeReady creates the sources, serves
 * the emitters that waited and opens the event methods, which check IsReady before they touch a
 * source. Music is delegated to a MusicPlayer and the ball to a SphereSoundController, which
 * exists from the start. Stored volumes and the mute during ads meet in ApplyVolumesToMixer, which
 * writes both mixer buses.
 */
#include "gameplay/sound/SoundController.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/scene/Scene.h"
#include "engine/storage/SettingsStore.h"
#include "foundation/resources/AssetLoadDiagnostics.h"
#include "foundation/session/SessionManager.h"
#include "gameplay/sound/SoundEmitter.h"
#include "services/ads/AdController.h"

namespace Vessa {
namespace {

using namespace Engine;

constexpr std::string_view objectName = "SoundController";
constexpr std::string_view warmClipsPrefKey = "debug_warm_sound_clips";
constexpr int maxSoundConfigLoadAttempts = 3;
constexpr float clickSourceVolume = 0.5f;
constexpr float quietestVolume = 0.0001f;  // -80 dB
constexpr float loudestMusicVolume = 0.5f;
constexpr float adVerificationSeconds = 0.5f;

// Volume 1 gives 0 dB and 0.5 about -6 dB. The lower clamp keeps zero away from the logarithm and
// yields -80 dB. With a loudest of 0.5, as for music, every setting from 0.5 up sounds the same.
float Decibels(float volume, float loudest) {
    return 20 * std::log10(std::clamp(volume, quietestVolume, loudest));
}

// Null for a type without a pickup sound, on which OnCollectable stays silent.
const Sound* PickupSound(const SoundConfigurationHolder& sounds, CollectableTypes type) {
    switch (type) {
        case CollectableTypes::coin: return &sounds.pickupCoin;
        case CollectableTypes::banana: return &sounds.pickupBanana;
        case CollectableTypes::worldToken: return &sounds.pickupWorldToken;
        default: return nullptr;
    }
}

}  // namespace

SoundController& SoundController::Init() {
    // The earlier object goes at once, before the new one adds its own listener and sources.
    if (const auto earlier = Scene::Find(objectName)) DestroyImmediate(*earlier);
    auto& controller = SceneObject::Create(std::string(objectName)).AddComponent<SoundController>();
    Instance = controller;
    controller.Configure();
    return controller;
}

void SoundController::Configure() {
    persistentSoundData.Load();
    initState = SoundControllerInitState::LoadingConfig;
    // Created before the load begins, because the ball's methods forward to it without asking
    // whether the configuration is there.
    sphereSounds = Object().AddComponent<SphereSoundController>();
    Object().AddComponent<AudioListener>();
    StartRoutine(LoadSoundConfigurationHolder());
}

void SoundController::OnDestroy() {
    // The interface sounds were built on the configuration, so they go before its handle is
    // released.
    uiSounds.reset();
    soundConfigHandle.Release();
}

// Tries up to three times and enters Failed only after the last. A failed state is final for this
// controller: emitters announced from then on are dropped, and a new load takes another Init.
Routine SoundController::LoadSoundConfigurationHolder() {
    for (int attempt = 1; attempt <= maxSoundConfigLoadAttempts; ++attempt) {
        soundConfigHandle = AssetLoadDiagnostics::LoadAssetAsync<SoundConfigurationHolder>(
            "Prefabs/_Sound/SoundConfigurationHolder_1", "SoundController.LoadSoundConfigurationHolder");
        sounds = co_await soundConfigHandle;
        if (sounds) co_return BecomeReady();

        const std::string error = soundConfigHandle.Error();
        Log::Error("SoundController: Failed to load SoundConfigurationHolder (attempt {}/{}). Status={}. Exception={}",
                   attempt, maxSoundConfigLoadAttempts, EnumName(soundConfigHandle.Status()),
                   error.empty() ? "<no exception>" : error);
        // Doubles the pause: 1 s after the first failure, 2 s after the second, none after the
        // third.
        if (attempt < maxSoundConfigLoadAttempts) co_await Seconds(std::exp2(static_cast<float>(attempt - 1)));
    }
    initState = SoundControllerInitState::Failed;
}

// Runs once the configuration is loaded. The order matters: the sources must exist before the
// state turns Ready, since the event methods then dereference them unchecked, and the state must
// be Ready before the volumes are applied, since ApplyVolumesToMixer returns early until then.
void SoundController::BecomeReady() {
    const SoundConfigurationHolder& all = *sounds;
    WarmClips({all.startCountNo.clip, all.startCountGo.clip, all.checkpoint.clip, all.spawnpoint.clip, all.reSpawn.clip,
               all.finish.clip, all.key.clip, all.pickupWorldToken.clip, all.pickupCoin.clip, all.pickupBanana.clip,
               all.environmentPortal.clip, all.portalOpen.clip});

    AudioSource& clickSource = AddSource({all.click.clip, clickSourceVolume});
    sphereSounds->ConfigureSphereSoundSources(GetOutputGroup(SoundOutputBus::Ball));
    AudioSource& musicLoopSource = AddSource({}, SoundOutputBus::Music);
    musicLoopSource.loop = true;
    sphereSounds->SetMusicLoopSource(musicLoopSource);
    checkpointSource = AddSource(all.checkpoint);
    spawnpointSource = AddSource(all.spawnpoint);
    keyWindowOpenSource = AddSource(all.key);
    finishSource = AddSource(all.finish);
    // Has no clip of its own: several pickups share it, each played as a one-shot.
    pickupsWindowCloseSource = AddSource({nullptr, all.pickupCoin.volume});

    Telvane::SessionManager::OnApplicationEnteredBackground.Add(*this, [this](auto) { persistentSoundData.Save(); });
    // Interface sounds borrow the key's source as well as the click source, so changes to either
    // reach both users.
    uiSounds.emplace(sounds, clickSource, keyWindowOpenSource);
    // The list is emptied as it is taken. An emitter may have been destroyed while it waited,
    // hence the check.
    for (const auto& emitter : std::exchange(waitingSoundEmitters, {})) {
        if (emitter) ConfigureEmitter(*emitter);
    }

    initState = SoundControllerInitState::Ready;
    ApplyVolumesToMixer();
    // The environment's sounds may have loaded first: the music takes them now, rather than staying silent until the
    // next change of world.
    music.SetSource(musicLoopSource);
    UpdateMusicSourcePlaybackForVolume();
}

AudioSource& SoundController::AddSource(const Sound& sound, SoundOutputBus bus) {
    auto& source = Object().AddComponent<AudioSource>();
    source.clip = sound.clip;
    source.volume = sound.volume;
    AssignOutput(&source, bus);
    return source;
}

bool SoundController::AssignOutput(AudioSource* source, SoundOutputBus bus) const {
    if (!source || !sounds) return false;
    source->bus = GetOutputGroup(bus);
    return true;
}

// Every bus other than Music ends in the effects group. Before the configuration arrives the
// answer is SoundFX, even for Music, so sources made earlier must be assigned again.
AudioBus SoundController::GetOutputGroup(SoundOutputBus bus) const {
    if (!sounds) return AudioBus::SoundFX;
    return bus == SoundOutputBus::Music ? sounds->musicGroup : sounds->soundFxGroup.value_or(sounds->pickupsGroup);
}

void SoundController::SetSoundVolume(float volume) {
    persistentSoundData.soundVolume = volume;
    // A desktop window is seldom sent to the background, which is when the volumes would be stored: they go into the
    // store at once, so that the next return home writes them to disk.
    persistentSoundData.MarkForSaving();
    persistentSoundData.Save();
    ApplyVolumesToMixer();
}

void SoundController::SetMusicVolume(float volume) {
    persistentSoundData.musicVolume = volume;
    persistentSoundData.MarkForSaving();
    persistentSoundData.Save();
    ApplyVolumesToMixer();
    // Unlike effects, music is stopped at volume 0 and not just turned down; raising the volume
    // again resumes it where it stopped.
    UpdateMusicSourcePlaybackForVolume();
}

// The ad mute overrides the player's volumes without changing them, so they come back when it
// ends. A volume set during an ad is stored and heard afterwards.
void SoundController::ApplyVolumesToMixer() const {
    if (!IsReady()) return;
    Audio::SetBusVolume(AudioBus::SoundFX, adAudioMuted ? silentDecibels : Decibels(SoundVolume(), 1));
    Audio::SetBusVolume(AudioBus::Music, adAudioMuted ? silentDecibels : Decibels(MusicVolume(), loudestMusicVolume));
}

void SoundController::SetupAdAudioHandler(Telvane::AdController& adController) {
    // While a controller is held, further calls do nothing, so the event is not subscribed to
    // twice.
    if (adAudioHandlerController) return;
    adAudioHandlerController = adController;
    adController.AdAudioEvent.Add(*this, &SoundController::OnAdAudioEvent);
}

void SoundController::OnAdAudioEvent(bool playing) {
    adAudioMuted = playing;
    ApplyVolumesToMixer();
    // Stops the check begun for an earlier event, which could otherwise end the mute of a later
    // ad.
    adAudioMuteVerificationRoutine.Stop();
    if (playing) adAudioMuteVerificationRoutine = StartRoutine(VerifyAdAudioMute());
}

// An ad that announces its sound and then fails to show would leave the game silent for good.
Routine SoundController::VerifyAdAudioMute() {
    // Counts unscaled time, so a game whose time scale is zero still gets its sound back.
    co_await UnscaledSeconds(adVerificationSeconds);
    if (adAudioHandlerController && adAudioHandlerController->IsShowingAd()) co_return;
    adAudioMuted = false;
    ApplyVolumesToMixer();
}

void SoundController::ChangeEnvironment(int environmentId) {
    const auto request = AssetLoadDiagnostics::LoadAssetAsync<EnvironmentSoundsHolder>(
        fmt::format("Prefabs/_Sound/EnvironmentsSounds_{}", environmentId),
        fmt::format("SoundController.ChangeEnvironment:{}", environmentId));
    request.OnCompleted({*this, [this](Asset<EnvironmentSoundsHolder> holder) {
                             if (!holder)
                                 Log::Error("Failed to load environment sounds: {}", EnumName(LoadStatus::Failed));
                             ChangeEnvironment(std::move(holder));
                         }});
}

void SoundController::ChangeEnvironment(Asset<EnvironmentSoundsHolder> holder) {
    if (!holder) return;
    // When the holder names the clip that is already in the source, the player leaves it alone and
    // the music runs on without a jump. If the source is still missing, the holder is kept until
    // BecomeReady supplies one.
    music.SetSounds(std::move(holder));
    EnterLevel();
}

void SoundController::MuteMusic() {
    // Swaps the bus level with the remembered one, which starts at -80. With the bus at -6 dB, the
    // first call sets -80 and remembers -6; the second sets -6 again.
    const float level = std::exchange(previousMusicVolume, Audio::BusVolume(AudioBus::Music));
    Audio::SetBusVolume(AudioBus::Music, level);
    // The margin of 1 dB counts anything down to -79 dB as silence, so that the test does not hang
    // on an exact float.
    music.SetPlaying(level > silentDecibels + 1 && IsMusicEnabled());
}

void SoundController::EnterLevel() {
    if (IsMusicEnabled()) music.SetPlaying(true);
}

void SoundController::ExitLevel() {
    // The player remembers the sample position, so the next EnterLevel resumes from there.
    music.SetPlaying(false);
    sphereSounds->SphereStopRunning();
}

// An emitter is set up at once when the configuration is ready, queued while it may still come,
// and dropped after a failure, when nothing would ever empty the queue.
void SoundController::OnSoundEmitterCreated(Ref<SoundEmitter> emitter) {
    if (!emitter) return Log::Error("SoundEmitter is null, cannot load sound emitter sounds.");
    if (IsReady()) return ConfigureEmitter(*emitter);
    if (initState != SoundControllerInitState::Failed) waitingSoundEmitters.push_back(emitter);
}

void SoundController::ConfigureEmitter(SoundEmitter& emitter) {
    // The type's name completes the asset's name, so each emitter type needs an asset named after
    // it. If that asset fails to load, the emitter simply gets no sounds.
    const std::string kind = EnumName(emitter.type);
    const auto onLoaded =
        [&emitter, bus = GetOutputGroup(SoundOutputBus::SoundFx)](const Asset<SoundEmitterSoundsHolder>& holder) {
            if (!holder) return;
            WarmClips({holder->collisionClip, holder->angularCollisionClip, holder->rollingLoopClip,
                       holder->platformLoopClip});
            emitter.EnableSoundsOfItsType(holder, bus);
        };
    AssetLoadDiagnostics::LoadAssetAsync<SoundEmitterSoundsHolder>("Prefabs/_Sound/SoundEmitterSoundsHolder_" + kind,
                                                                   "SoundController.LoadSoundEmitterSounds:" + kind)
        .OnCompleted({emitter, onLoaded});
}

void SoundController::OnFinishReached() {
    if (!IsReady()) return;
    finishSource->Play();
    sphereSounds->SphereStopRunning();
}

void SoundController::OnRespawn() {
    // Shares the spawn point's source as a one-shot, so neither sound cuts the other off.
    if (IsReady()) sounds->reSpawn.PlayOn(*spawnpointSource);
}

void SoundController::OnSpawnPoint() {
    if (IsReady()) sounds->spawnpoint.PlayOn(*spawnpointSource);
}

void SoundController::OnCheckpoint() {
    if (IsReady()) checkpointSource->Play();
}

void SoundController::OnKey() {
    if (IsReady()) keyWindowOpenSource->Play();
}

void SoundController::OnCollectable(CollectableTypes type) {
    const Sound* sound = IsReady() ? PickupSound(*sounds, type) : nullptr;
    if (!sound) return;
    // The volume lives on the shared source and so has to be set anew for each pickup.
    pickupsWindowCloseSource->volume = sound->volume;
    pickupsWindowCloseSource->PlayOneShot(sound->clip);
}

void SoundController::OnPortalOpen() {
    if (IsReady()) sounds->portalOpen.PlayOn(*finishSource);
}

void SoundController::OnEnvironmentPortal() {
    if (!IsReady()) return;
    pickupsWindowCloseSource->PlayOneShot(sounds->environmentPortal.clip);
    pickupsWindowCloseSource->volume = sounds->environmentPortal.volume;
}

void SoundController::OnSphereStartMoving() {
    EnterLevel();
    sphereSounds->SphereStartRunning();
}

void SoundController::OnSphereStopMoving() {
    // The music plays on while the ball rests; only the ball's own running sound ends.
    EnterLevel();
    sphereSounds->SphereStopRunning();
}

void SoundController::OnSphereDeath() {
    sphereSounds->SphereStopRunning();
    OnRespawn();
}

void SoundController::OnPause() {
    if (IsReady()) sphereSounds->MuteSphereSounds(true);
}

void SoundController::OnResume() {
    if (IsReady()) sphereSounds->MuteSphereSounds(false);
}

void SoundController::OnSphereCollision(const Collision& collision, float intensity) {
    sphereSounds->HandleSphereCollision(collision, intensity);
}

void SoundController::WarmClips(std::initializer_list<Asset<AudioClip>> clips) {
    if (!WarmClipsEnabled()) return;
    for (const auto& clip : clips) {
        if (clip) clip->Prepare();
    }
}

bool SoundController::WarmClipsEnabled() {
    // Read once per run: a change through SetWarmClipsPref takes effect at the next start of the
    // game.
    static const bool enabled = GetWarmClipsPref();
    return enabled;
}

bool SoundController::GetWarmClipsPref() {
    // Warming is on when nothing has been stored.
    return SettingsStore::GetInt(warmClipsPrefKey, 1) != 0;
}

void SoundController::SetWarmClipsPref(bool enabled) {
    SettingsStore::SetInt(warmClipsPrefKey, enabled ? 1 : 0);
    SettingsStore::Flush();
}

}  // namespace Vessa
