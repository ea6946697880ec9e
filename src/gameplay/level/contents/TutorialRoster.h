#pragma once

#include <map>
#include <vector>

#include "engine/scene/Component.h"

namespace Vessa {

class TutorialTarget;

/// A level's tutorial targets, in groups that the ball is to pass in order.
class TutorialRoster {
public:
    void SetupTutorials();
    Engine::Ref<TutorialTarget> GetTutorialTarget(const Engine::Collider* collider) const;
    /// Activates the target and those before it in its group, and gives the one after it.
    Engine::Ref<TutorialTarget> ActivateTutorialTarget(const TutorialTarget& reached);
    void ResetAlltutorialTargets();

    std::vector<Engine::Ref<TutorialTarget>> tutorialTargets;

protected:
    ~TutorialRoster() = default;

private:
    std::map<int, std::vector<Engine::Ref<TutorialTarget>>> tutorials;
};

}  // namespace Vessa
