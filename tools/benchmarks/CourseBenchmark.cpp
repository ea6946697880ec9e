// How long a course takes from its text to a template, and from that into the scene.

#include <benchmark/benchmark.h>

#include "engine/runtime/Runtime.h"
#include "engine/storage/TemporaryFolder.h"
#include "gameplay/authoring/courses/CourseBuilder.h"
#include "gameplay/authoring/courses/CourseCatalogue.h"
#include "gameplay/authoring/courses/CoursePlanner.h"

namespace {

using namespace Vessa::Courses;

void BuildAndPlace(benchmark::State& state, const char* name) {
    const Engine::TemporaryFolder folder;
    Engine::Runtime runtime({.dataPath = folder.Path()});
    const auto build = [&] { return BuildCourse(PlanCourse(CourseCatalogue::Shipped(), name)); };
    build();  // The themes and models are loaded once.
    for ([[maybe_unused]] const auto iteration : state) {
        Engine::DestroyImmediate(build()->Instantiate());
        runtime.Step();
    }
}

BENCHMARK_CAPTURE(BuildAndPlace, Section, "021_v01_Mid_0")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildAndPlace, WholeLevel, "003_v01")->Unit(benchmark::kMillisecond);

}  // namespace
