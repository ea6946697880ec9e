#pragma once

// Makes a level template of a planned course: creates its items, refreshes them and bakes them.
// It also serves every address "LevelPrefabs/.../NAME/NAME" from the game's catalogue.

#include "engine/assets/Template.h"

namespace Vessa::Courses {

struct CoursePlan;

/// Throws a CourseError that names the file, the line and the item.
Engine::Asset<Engine::Template> BuildCourse(const CoursePlan& plan);

}  // namespace Vessa::Courses
