#pragma once

#include "engine/animation/Tween.h"
#include "ui/framework/UIItem.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Vessa {

/// One slot of the strip of levels.
class LevelsGroupLevel final : public Engine::Component {
public:
    enum class Look { Done, Current, Next, Coin };

    void Describe(Engine::Fields& fields) override;
    void Show(int number, Look look);

    /// What pulses on the current level.
    Engine::Ref<Engine::Transform> bgContainer;

private:
    Engine::Ref<Engine::SceneObject> bgDone;
    Engine::Ref<Engine::SceneObject> bgCurrent;
    Engine::Ref<Engine::SceneObject> bgNext;
    Engine::Ref<Engine::SceneObject> bgCoin;
    Engine::Ref<Engine::SceneObject> iconCheck;
    Engine::Ref<Engine::Text> labelNumber;
};

/// The level's title over the strip of its group of four, the last of which is the bonus level.
class LevelsGroupDisplay final : public UIItem {
public:
    void Describe(Engine::Fields& fields) override;

    void SetCurrentLevel(int currentLevelID, bool isFinished, bool isBonus, bool animate);
    void SetActiveLevelsProgression(bool state);

private:
    static constexpr int groupSize = 4;

    void OnDisable() override;
    void StopPulse();

    std::array<Engine::Ref<LevelsGroupLevel>, groupSize> levels;
    Engine::Ref<Engine::Text> label;
    Engine::Tween tween;
};

}  // namespace Vessa
