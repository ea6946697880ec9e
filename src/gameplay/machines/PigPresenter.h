#pragma once

#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Component.h"

namespace Engine {
class Animator;
class Rigidbody;
}  // namespace Engine

namespace Vessa {

class PigTrigger;

/// The piggy bank's model: it idles and winks now and then, gulps a coin, wobbles before the hammer, and at the blow
/// breaks into shards that fly apart with the coins that were inside.
class PigPresenter final : public Engine::Component {
public:
    enum class PigAnimation { Idle, IdleWink, InsertCoin, Break };

    static constexpr float shardsSeconds = 2.0f;  // from the break until the shards are gone

    void Describe(Engine::Fields& fields) override;

    void AnimatePig(PigAnimation animation);
    void ExplodePigHardcoded();
    void PostSplit(const std::vector<Engine::Ref<Engine::SceneObject>>& pieces);
    void IdleStarted();

    [[nodiscard]] bool WaitingToWink() const { return waitingToWink; }
    [[nodiscard]] const std::vector<Engine::Ref<Engine::SceneObject>>& Shards() const { return shardObjects; }

private:
    void Start() override;
    Engine::Routine Wink();
    void OnClipEvent(const std::string& name);

    Engine::Ref<PigTrigger> pigTrigger;
    std::vector<Engine::Ref<Engine::Transform>> pigBreakPoints;
    Engine::Ref<Engine::Animator> pigAnimator;
    Engine::Ref<Engine::SceneObject> exploadablePig;
    std::vector<Engine::Ref<Engine::Rigidbody>> insideCoins;
    bool waitingToWink = false;
    std::vector<Engine::Ref<Engine::SceneObject>> shardObjects;
    Engine::RandomGenerator random{7};
};

}  // namespace Vessa
