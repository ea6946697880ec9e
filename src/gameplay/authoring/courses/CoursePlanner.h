#pragma once

// Reads a course through its motifs into a plan. It needs no scene, so tools can check every course quickly.

#include "gameplay/authoring/courses/CoursePlan.h"

namespace Vessa::Courses {

class CourseCatalogue;

/// A name that the catalogue lacks gets its `standIn` motif. Throws a CourseError that names file, line and statement.
CoursePlan PlanCourse(const CourseCatalogue& catalogue, std::string_view name);

}  // namespace Vessa::Courses
