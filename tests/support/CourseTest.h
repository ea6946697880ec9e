#pragma once

// Levels that a test writes in the course language, beside the shipped ones.

#include <string>
#include <string_view>

#include "gameplay/authoring/courses/CourseBuilder.h"
#include "gameplay/authoring/courses/CourseCatalogue.h"
#include "gameplay/authoring/courses/CoursePlanner.h"
#include "gameplay/level/Level.h"
#include "support/EngineTest.h"

/// A test of what stands on a course of its own, which it makes, loads and starts as the game does.
class CourseTest : public EngineTest {
protected:
    /// The course made from its statements, not yet loaded.
    static Vessa::Level& MakeCourse(std::string_view statements, const std::string& name = "999_v01") {
        Vessa::Courses::CourseCatalogue catalogue = Vessa::Courses::CourseCatalogue::Shipped();
        catalogue.Add(name + ": " + std::string(statements), "test.courses");
        return *Vessa::Courses::BuildCourse(Vessa::Courses::PlanCourse(catalogue, name))
                    ->Instantiate()
                    .GetComponent<Vessa::Level>();
    }

    /// Lays the level down from its start and waits until it is loaded; false when it never was.
    bool LoadCourse(Vessa::Level& level, const Vector3& position = Math::zero,
                    const Quaternion& rotation = Math::identity, bool pointStartIsPivot = true) {
        bool isLoaded = false;
        level.OnLoaded.Add(*this, [&] { isLoaded = true; });
        level.Init(position, rotation, pointStartIsPivot);
        return RunUntil([&] { return isLoaded; });
    }

    /// Loads the level at the origin, then turns its physics on and starts it.
    bool StartCourse(Vessa::Level& level) {
        if (!LoadCourse(level)) return false;
        level.SetEnablePhysics(true);
        level.ResetLevel();
        level.StartLevel();
        return true;
    }
};
