#pragma once

// Every motif and course that the files under assets/Courses define, by name.

#include <map>

#include "gameplay/authoring/courses/Statement.h"

namespace Vessa::Courses {

/// A motif, or a course, which is a motif without parameters.
struct Motif {
    std::string place;
    std::vector<Argument> parameters;  // with their defaults
    std::vector<Statement> body;
};

class CourseCatalogue {
public:
    using Entries = std::map<std::string, Motif, std::less<>>;

    /// The game's own catalogue, read on first use. Throws a CourseError if a file is broken.
    static const CourseCatalogue& Shipped();

    /// Throws a CourseError that names the file and the line.
    void Add(std::string_view text, const std::string& fileName);

    const Motif* FindMotif(std::string_view name) const;
    const Motif* FindCourse(std::string_view name) const;
    const Entries& Motifs() const { return motifs; }
    const Entries& Courses() const { return courses; }

private:
    Motif& Define(std::string_view& line, const std::string& place);

    Entries motifs;
    Entries courses;
};

}  // namespace Vessa::Courses
