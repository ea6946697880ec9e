/*
 * Keeps one lesson object under the level object, matching the chosen `tutorial`, and links its
 * behaviour to the zone at the bake. The lesson's tag records which template it came from, and
 * that is how a refresh knows whether to replace it.
 */
#include "gameplay/authoring/items/tutorials/LevelTutorialZone.h"

#include "engine/assets/Template.h"
#include "engine/core/Enum.h"
#include "gameplay/tutorials/TutorialBehaviour.h"
#include "gameplay/tutorials/TutorialZone.h"

namespace Vessa {
namespace {

constexpr std::string_view lessonName = "Lesson";

}  // namespace

REGISTER_COMPONENT(LevelTutorialZone);

void LevelTutorialZone::Describe(Engine::Fields& fields) {
    LevelItem::Describe(fields);
    fields("tutorial", tutorial);
}

OrientedPoint LevelTutorialZone::GetLocalSurfacePoint(int, Vector2) {
    return {Math::zero, Math::Euler({-90.0f, 0.0f, 180.0f})};
}

void LevelTutorialZone::RefreshShape() {
    Engine::Transform& zone = LevelObject().GetTransform();
    // The enumerator's name is both the tag and the last part of the template's path, so `SwipeUp`
    // loads "Prefabs/_Level/Tutorials#SwipeUp". Renaming an enumerator means renaming its template
    // too.
    const std::string wanted = Engine::EnumName(tutorial);
    const auto lesson = zone.Find(lessonName);
    // The right lesson is left as it is, so a refresh for some other reason doesn't build it
    // again.
    if (lesson && lesson->Object().Tag() == wanted) return;
    if (lesson) Engine::DestroyImmediate(lesson->Object());
    Engine::SceneObject& made = Engine::Instantiate(fmt::format("Prefabs/_Level/Tutorials#{}", wanted), &zone);
    // The next refresh finds the lesson by this name and compares this tag. Without them it would
    // add a second lesson beside the first.
    made.SetName(std::string(lessonName));
    made.SetTag(wanted);
}

void LevelTutorialZone::Bake() {
    Engine::SceneObject& object = HandOver();
    auto& zone = Link<TutorialZone>(object);
    zone.tutorialBehaviour = object.GetComponentInChildren<TutorialBehaviour>(true);
    // Called last, once the zone has its behaviour.
    zone.PrepareForGame();
}

}  // namespace Vessa
