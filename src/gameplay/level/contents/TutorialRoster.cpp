/*
 * Sorts a level's tutorial targets into groups and steps through each group in order.
 * `SetupTutorials` must run first, as the other methods read just the groups it builds. It drops
 * null targets, so they don't test for them.
 */
#include "gameplay/level/contents/TutorialRoster.h"

#include <algorithm>

#include "gameplay/tutorials/TutorialTarget.h"

namespace Vessa {

void TutorialRoster::SetupTutorials() {
    tutorials.clear();
    for (const auto& target : tutorialTargets) {
        if (target) tutorials[target->group].push_back(target);
    }
    for (auto& [group, targets] : tutorials) {
        std::ranges::stable_sort(targets,
                                 [](const TutorialTarget* a, const TutorialTarget* b) { return a->CompareTo(b) < 0; });
        // Moving each to the end in turn leaves the siblings in sorted order, group after group.
        for (const auto& target : targets) target->GetTransform().SetAsLastSibling();
    }
}

Engine::Ref<TutorialTarget> TutorialRoster::GetTutorialTarget(const Engine::Collider* collider) const {
    for (const auto& [group, targets] : tutorials) {
        for (const auto& target : targets) {
            if (target->triggerCollider == collider) return target;
        }
    }
    return nullptr;
}

// Also activates the earlier targets of the group, in case some were passed by. With indices 0, 1
// and 2, reaching 1 activates 0 and 1 and returns 2; reaching 2 returns null.
Engine::Ref<TutorialTarget> TutorialRoster::ActivateTutorialTarget(const TutorialTarget& reached) {
    const auto& targets = tutorials[reached.group];
    for (std::size_t i = 0; i < targets.size() && targets[i]->index <= reached.index; ++i) {
        targets[i]->SetActivated(true);
        if (targets[i]->index == reached.index && i + 1 < targets.size()) return targets[i + 1];
    }
    return nullptr;
}

void TutorialRoster::ResetAlltutorialTargets() {
    for (const auto& [group, targets] : tutorials) {
        for (const auto& target : targets) target->SetActivated(false);
    }
}

}  // namespace Vessa
