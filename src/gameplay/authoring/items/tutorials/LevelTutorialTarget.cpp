/*
 * Shows a tutorial target's marker while editing and registers the baked target with its level.
 * The marker's renderer is optional, so both the refresh and the bake check for it.
 */
#include "gameplay/authoring/items/tutorials/LevelTutorialTarget.h"

#include "engine/render/Renderer.h"
#include "gameplay/level/Level.h"
#include "gameplay/tutorials/TutorialTarget.h"

namespace Vessa {

REGISTER_COMPONENT(LevelTutorialTarget);

void LevelTutorialTarget::Describe(Engine::Fields& fields) {
    PointItem::Describe(fields);
    fields("index", index)("group", group);
}

std::string LevelTutorialTarget::Label() const {
    return fmt::format("Tutorial {} Target {}", group, index);
}

void LevelTutorialTarget::RefreshShape() {
    // `visible` is shared by all targets, but each one takes up a change only at its next refresh.
    if (const auto target = LevelObject().GetComponent<TutorialTarget>(); target && target->theRenderer)
        target->theRenderer->SetEnabled(visible);
}

void LevelTutorialTarget::Bake() {
    auto& target = Link<TutorialTarget>(HandOver());
    target.index = index;
    target.group = group;
    if (target.theRenderer) target.theRenderer->SetEnabled(false);
    // Targets are listed in the order they are baked; nothing here sorts them by `index`.
    GetLevel().tutorialTargets.emplace_back(target);
}

}  // namespace Vessa
