/*
 * Gives authoring scenes a course to work on and a camera placed to see it. Load instantiates the
 * level and begins its loading; StartIfPlaying and Frame are for afterwards, when the level is
 * ready to run and has renderers to measure. CopyOfTheme supplies a theme that can be edited
 * without touching the loaded one.
 */
#include "devtools/authoring/CourseStage.h"

#include "engine/assets/Template.h"
#include "engine/core/Bounds.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/environment/themes/LevelTheme.h"
#include "gameplay/level/Level.h"
#include "progress/economy/CollectableGroups.h"

namespace CourseStage {

Vessa::Level* Load(const std::string& course, Engine::Asset<Vessa::LevelTheme> theme) {
    Engine::Ref<Vessa::Level> level;
    try {
        // The name is both folder and file: course "a" is "LevelPrefabs/a/a". An exception here is
        // logged and becomes the same null result as a prefab without a Level.
        level = Engine::Instantiate(fmt::format("LevelPrefabs/{0}/{0}", course)).GetComponent<Vessa::Level>();
    } catch (const std::exception& error) {
        Engine::Log::Error("The course {} can't be laid out: {}", course, error.what());
        return nullptr;
    }
    if (!level) {
        Engine::Log::Error("There is no course {}", course);
        return nullptr;
    }
    // The setup and the collectable group are chosen before Init, which starts the loading.
    level->SetActiveLevelSetup(Vessa::LevelSetup::Setup_1);
    level->PrepareActiveCollectableGroup(Vessa::CollectableGroups::Group0, Vessa::CollectableTypes::coin);
    level->Init(Math::zero, Math::identity, true);
    level->SetTheme(std::move(theme));
    return level.Get();
}

void StartIfPlaying(Vessa::Level& level) {
    if (!Engine::Scene::IsPlaying()) return;
    level.SetEnablePhysics(true);
    level.ResetLevel();
    level.StartLevel();
}

Engine::Asset<Vessa::LevelTheme> CopyOfTheme(int number) {
    auto copy = std::make_shared<Vessa::LevelTheme>();
    // A number with no theme leaves the copy as constructed, so the result is never null.
    if (const auto original = ResourceHandler::LoadLevelTheme(number)) copy->CopyFrom(*original);
    return copy;
}

void Frame(Engine::Camera& camera, const Engine::SceneObject& level, float nearest) {
    std::optional<Engine::Bounds> seen;
    for (const auto& renderer : level.GetComponentsInChildren<Engine::Renderer>()) {
        const Engine::Bounds bounds = renderer->WorldBounds();
        if (!seen) {
            seen = bounds;
        } else {
            seen->Encapsulate(bounds);
        }
    }
    // With nothing drawn there is nothing to aim at, and the camera stays where it was.
    if (!seen) return;
    // Far enough that a sphere round all of it fits in the narrower way of the picture.
    const float reach = std::max(nearest, glm::length(seen->Extents()));
    // A portrait picture narrows the angle: 60 degrees at aspect 0.5 gives a half angle of 15, and
    // a distance of 0.85 / sin 15, about 3.3 times the reach. At aspect 1 or wider it is 30
    // degrees and 1.7 times.
    const float halfAngle = glm::radians(camera.fieldOfView) * 0.5f * std::min(1.0f, camera.Aspect());
    const Vector3 middle = seen->Center();
    camera.GetTransform().SetPosition(middle + Math::Normalized(Vector3(0.25f, 0.75f, -0.6f)) * reach * 0.85f /
                                                   std::sin(halfAngle));
    camera.GetTransform().LookAt(middle);
}

}  // namespace CourseStage
