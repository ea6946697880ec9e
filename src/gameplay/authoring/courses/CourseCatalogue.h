#pragma once

// Every motif and course that the files under assets/Courses define, by name.

#include <map>
#include <memory>
#include <optional>

#include "gameplay/authoring/courses/Statement.h"

namespace Vessa::Courses {

/// A motif, or a course, which is a motif without parameters.
struct Motif {
    Place place;
    std::vector<Argument> parameters;  // with their defaults
    std::vector<Statement> body;
};

/// A course as it is written: the rest of its first line after the colon and the lines below it. A level plays one
/// course of hundreds, so its statements are read again when it is asked for rather than kept.
struct CourseText {
    Place place;
    std::string_view lines;
};

class CourseCatalogue {
public:
    using MotifEntries = std::map<std::string_view, Motif, std::less<>>;
    using CourseEntries = std::map<std::string_view, CourseText, std::less<>>;

    /// The game's own catalogue, read on first use. Throws a CourseError if a file is broken.
    static const CourseCatalogue& Shipped();

    /// Keeps a copy of the text. Throws a CourseError that names the file and the line.
    void Add(std::string_view text, const std::string& fileName);

    /// What they give points into texts that live as long as the catalogue or a copy of it.
    const Motif* FindMotif(std::string_view name) const;
    std::optional<Motif> FindCourse(std::string_view name) const;
    const MotifEntries& Motifs() const { return motifs; }
    const CourseEntries& Courses() const { return courses; }

private:
    /// A file's name and text, shared by the copies of a catalogue, which point into them.
    struct Source {
        std::string name;
        std::string text;
    };

    Motif& DefineMotif(std::string_view heading, Place place);
    CourseText& DefineCourse(std::string_view& line, Place place);

    std::vector<std::shared_ptr<const Source>> sources;
    MotifEntries motifs;
    CourseEntries courses;
};

}  // namespace Vessa::Courses
