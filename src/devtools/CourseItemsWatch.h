#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Renderer;
class Text;
}  // namespace Engine

namespace Vessa {

class CustomizableItem;
class Level;
class TutorialTarget;
class TutorialZone;
class UIButton;

/// Wires the scene "CourseItems", where course items that no course of the campaign lays stand on a road as a level
/// holds them: the hard section's gate, a lesson's zone, a row of numbered targets and a decoration that holds cones.
/// The ball passing a target switches on it and every target before it, as the level orders them; RESET and every
/// fall reset the level, which switches them all off again.
class CourseItemsWatch final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Start() override;
    void Update() override;
    void ResetCourse();
    void Reach(Engine::Collider& trigger);

    Engine::Ref<Level> level;
    Engine::Ref<TutorialZone> zone;
    Engine::Ref<CustomizableItem> decoration;
    std::vector<Engine::Ref<TutorialTarget>> targets;
    /// The next target to pass, which the label names.
    Engine::Ref<TutorialTarget> next;
    Engine::Ref<Engine::Text> label;
    Engine::Ref<Engine::Text> targetsLabel;
    Engine::Ref<UIButton> reset;
};

}  // namespace Vessa
