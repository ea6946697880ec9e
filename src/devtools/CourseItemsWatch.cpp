#include "devtools/CourseItemsWatch.h"

#include <algorithm>

#include "engine/canvas/Text.h"
#include "engine/core/Format.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "gameplay/ball/Gameplay.h"
#include "gameplay/level/Level.h"
#include "gameplay/obstacles/CustomizableItem.h"
#include "gameplay/obstacles/PushObject.h"
#include "gameplay/tutorials/TutorialBehaviour.h"
#include "gameplay/tutorials/TutorialTarget.h"
#include "gameplay/tutorials/TutorialZone.h"
#include "ui/buttons/UIButton.h"

namespace Vessa {

namespace {

constexpr Color waitingColor = Color::Hex(0xFFD23A);
constexpr Color passedColor = Color::Hex(0x4BE06C);
/// A held cone that has moved further than this was not held.
constexpr float stillDistance = 0.05f;

}  // namespace

REGISTER_COMPONENT(CourseItemsWatch);

void CourseItemsWatch::Describe(Engine::Fields& fields) {
    fields("level", level)("zone", zone)("decoration", decoration)("targets", targets)("label", label);
    fields("targetsLabel", targetsLabel)("reset", reset);
}

void CourseItemsWatch::Start() {
    const auto gameplay = Gameplay::Instance();
    if (!gameplay) return Engine::Log::Error("the course items' road needs \"Prefabs/Game\"");
    // The targets' triggers are tagged as spawnpoints, so that the ball reports them.
    gameplay->OnSpawnpointReached.Add(*this, &CourseItemsWatch::Reach);
    gameplay->OnSphereDeath.Add(*this, &CourseItemsWatch::ResetCourse);
    reset->AddListener(*this, &CourseItemsWatch::ResetCourse);
    level->OnLoaded.Add(*this, [this] {
        // What the level's bake does: the targets are grouped and ordered, the lesson gets its level, and the cones
        // that the decoration holds keep still.
        level->tutorialTargets.assign(targets.begin(), targets.end());
        level->SetupTutorials();
        zone->PrepareForGame();
        ResetCourse();
        level->SetEnablePhysics(true);
        for (const auto& part : decoration->children) {
            if (auto* cone = dynamic_cast<CustomTrafficCone*>(part.Get())) cone->DisablePhysics();
        }
        level->StartLevel();
    });
    level->Init(Math::zero, Math::identity, false);
}

void CourseItemsWatch::ResetCourse() {
    level->ResetLevel();
    // The lowest number is passed first, wherever it stands in the list.
    const auto first =
        std::ranges::min_element(targets, [](const auto& a, const auto& b) { return a->CompareTo(b) < 0; });
    next = first == targets.end() ? nullptr : *first;
}

void CourseItemsWatch::Reach(Engine::Collider& trigger) {
    if (const auto target = level->GetTutorialTarget(&trigger)) next = level->ActivateTutorialTarget(*target);
}

void CourseItemsWatch::Update() {
    for (const auto& target : targets) {
        target->theRenderer->OwnMaterial()->SetColor("_Color", target->IsActivated() ? passedColor : waitingColor);
    }
    const auto passed = std::ranges::count_if(targets, [](const auto& target) { return target->IsActivated(); });
    const auto moved = std::ranges::count_if(decoration->children, [](const Engine::Ref<LevelPart>& part) {
        const auto* cone = dynamic_cast<const PushObject*>(part.Get());
        return cone && glm::distance(cone->GetTransform().Position(), cone->InitialPosition()) > stillDistance;
    });
    // The zone hands its lesson the level as the level makes ready.
    const bool taught = zone->tutorialBehaviour && zone->tutorialBehaviour->level == level;
    label->SetText(
        fmt::format("LESSON {}  HELD CONES {}", taught ? "READY" : "WAITING", moved == 0 ? "IN PLACE" : "MOVED"));
    targetsLabel->SetText(fmt::format("TARGETS PASSED {} OF {}  NEXT {}", passed, targets.size(),
                                      next && !next->IsActivated() ? next->Name() : "NONE"));
}

}  // namespace Vessa
