#pragma once

#include <optional>

#include "engine/audio/AudioSource.h"
#include "foundation/game/VessaSphereModels.h"
#include "gameplay/sound/SphereSoundsHolder.h"

namespace Vessa {

struct VessaSphereData;
namespace Shared {
class VessaTarget;
}

/// The player's ball as it is heard: its rolling, its impacts, and the music that sinks while it falls.
/// It carries the listener along with the ball.
class SphereSoundController final : public Engine::Component {
public:
    void ConfigureSphereSoundSources(Engine::AudioBus bus);
    void SetMusicLoopSource(Engine::Ref<Engine::AudioSource> source) { musicLoopSource = source; }
    void SetVessaTarget(Engine::Ref<Shared::VessaTarget> target) { vessaTarget = target; }
    void SetTopSpeed(float speed) { sphereTopSpeed = speed; }

    /// All models sound alike. A request made before the sources exist is served when they do.
    void LoadSphereSounds(const VessaSphereData& sphere);
    void LoadSphereSounds(VessaSphereModels model);
    void LoadSphereSounds(Engine::Asset<SphereSoundsHolder> holder);

    void SphereStartRunning();
    void SphereStopRunning();
    // The ball has no engine to be heard.
    void SphereStartEngine() {}
    void SphereStopEngine() {}
    void MuteSphereSounds(bool mute);
    void HandleSphereCollision(const Engine::Collision& collision, float intensity);

    /// The music's pitch while the ball rolls, as a share of its usual: a mode may have it play faster until its
    /// finish.
    static float& pitchScale();

private:
    void LateUpdate() override;
    [[nodiscard]] bool AreSourcesReady() const { return rollingLoopSource && musicLoopSource; }
    void FollowBall();
    void Roll();
    void Fly();
    void DuckMusic();

    Engine::Ref<Engine::AudioSource> rollingLoopSource;
    Engine::Ref<Engine::AudioSource> groundCollisionSource;
    Engine::Ref<Engine::AudioSource> musicLoopSource;
    Engine::Ref<Shared::VessaTarget> vessaTarget;
    Engine::Asset<SphereSoundsHolder> sounds;
    std::optional<VessaSphereModels> currentSphereModel;
    float sphereTopSpeed = 0;

    bool isRunning = false;
    bool isInAir = false;
    int framesSinceJump = 0;
    float rollingTargetVolume = 0;
    float rollingTargetPitch = 0;

    // As they were when the sounds were muted.
    float rollingLoopSourceVolume = 1;
    float musicPitch = 1;
};

}  // namespace Vessa
