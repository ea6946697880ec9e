// A file of the course language, read beside the shipped motifs; each course that it defines is planned and built.

#include "FuzzSupport.h"
#include "engine/assets/Template.h"
#include "gameplay/authoring/courses/CourseBuilder.h"
#include "gameplay/authoring/courses/CourseCatalogue.h"
#include "gameplay/authoring/courses/CourseError.h"
#include "gameplay/authoring/courses/CoursePlanner.h"

namespace {

constexpr std::string_view fileName = "Courses/catalogue/fuzz.courses";

/// A fault in the file must say where it lies in it: the file and its line.
void RequirePlace(const Engine::DataError& error) {
    const std::string_view message = error.what();
    Fuzz::Require(message.find(std::string(fileName) + ":") != std::string_view::npos,
                  "a fault names the file and the line", message);
}

}  // namespace

void Fuzz::Prepare() {
    static_cast<void>(Vessa::Courses::CourseCatalogue::Shipped());
}

void Fuzz::Read(std::string_view input) {
    using namespace Vessa::Courses;
    CourseCatalogue catalogue = CourseCatalogue::Shipped();
    try {
        catalogue.Add(input, std::string(fileName));
    } catch (const CourseError& error) {
        RequirePlace(error);
        TakeMessages();
        return;
    }
    for (const auto& [name, course] : catalogue.Courses()) {
        if (*course.place.file != fileName) continue;
        try {
            const CoursePlan plan = PlanCourse(catalogue, name);
            const Engine::Asset<Engine::Template> built = BuildCourse(plan);
        } catch (const Engine::DataError& error) {
            RequirePlace(error);
        }
    }
    // A destroyed course is freed at the end of the frame, as in the game.
    RunFrame();
    TakeMessages();
}
