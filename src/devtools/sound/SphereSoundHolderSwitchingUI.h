#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Vessa {

/// A sound engineer's menu over a practice scene: it switches the ball's sounds and the environment's music between
/// the holders listed, jumps and mutes the music, and switches the mixer between snapshots.
class SphereSoundHolderSwitchingUI final : public Engine::Component {
public:
    /// The two buses' levels at once.
    struct Snapshot {
        std::string name;
        float soundDecibels = 0;
        float musicDecibels = 0;

        void Describe(Engine::Fields& fields) {
            fields("name", name)("soundDecibels", soundDecibels)("musicDecibels", musicDecibels);
        }
    };

    void Describe(Engine::Fields& fields) override;

    /// By asset path.
    void ChangeSphereSound(const std::string& holder);
    void ChangeEnvironmentSound(const std::string& holder);

    std::vector<std::string> sphereSoundHolders;
    std::vector<std::string> environmentSoundHolders;
    std::vector<Snapshot> testingSnapshots;

private:
    static constexpr float infoSeconds = 10.0f;

    void Start() override;
    void OnGui() override;
    void DrawMenu();
    void DrawInfo();

    bool isOpen = false;
    bool soundInfo = false;
    std::string soundInfoString;
    float uiUnit = 1;
    float switchedBallSoundsTimestamp = -1;
};

}  // namespace Vessa
