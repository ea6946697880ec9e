#pragma once

// What the authoring scenes share: a course of the catalogue laid out to be looked at and edited, and a camera on it.

#include <string>

#include "engine/assets/Assets.h"

namespace Engine {
class Camera;
class SceneObject;
}  // namespace Engine

namespace Vessa {
class Level;
class LevelTheme;
}  // namespace Vessa

namespace CourseStage {

/// Builds the course and starts loading it in its first setup, wearing the theme. It raises `OnLoaded` a few frames
/// later; null, after an error naming the course, when there is no such course.
Vessa::Level* Load(const std::string& course, Engine::Asset<Vessa::LevelTheme> theme);

/// Once loaded, a level that plays is started, so that its obstacles run; one that is edited stands still.
void StartIfPlaying(Vessa::Level& level);

/// A new theme with sets of its own, copied from the numbered one, so that what an editor writes stays in this scene.
Engine::Asset<Vessa::LevelTheme> CopyOfTheme(int number);

/// Looks down on what the object draws from behind and above, so that all of it shows in the camera's part of the
/// screen, and from no nearer than a sphere of that radius would need.
void Frame(Engine::Camera& camera, const Engine::SceneObject& object, float nearest = 0.0f);

}  // namespace CourseStage
