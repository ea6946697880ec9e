/*
 * Reads course files line by line into two maps, one of motifs and one of courses. Motifs are
 * parsed once and kept; a course is parsed in full for its errors, then stored as the span of text
 * it covers and parsed again in FindCourse. Names and spans are views into the copies held in
 * `sources`, so those must not be dropped or changed while the maps are in use.
 */
#include "gameplay/authoring/courses/CourseCatalogue.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "gameplay/authoring/courses/CourseError.h"

namespace Vessa::Courses {
namespace {

constexpr std::string_view folder = "Courses";

/// Takes the first line off the front of `text`.
std::string_view NextLine(std::string_view& text) {
    // Works for a last line without a newline too: find gives npos, substr takes what there is,
    // and the removal is capped at the text's size.
    const std::string_view line = text.substr(0, text.find('\n'));
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    return line;
}

/// A line that starts with neither a blank nor a comment begins a motif or a course.
bool IsHeading(std::string_view line) {
    // The carriage return is in the list so that an empty line of a file with Windows line ends is
    // no heading.
    return line.find_first_of(" \t\r#") != 0 && !line.empty();
}

template <typename Entries>
typename Entries::mapped_type& Insert(Entries& entries, std::string_view name, typename Entries::mapped_type&& entry) {
    // The key is a view, so `name` must point into a kept source.
    const auto [found, isNew] = entries.try_emplace(name, std::move(entry));
    if (!isNew) {
        throw CourseError("'" + std::string(name) + "' is already defined at " + found->second.place.Text());
    }
    return found->second;
}

}  // namespace

const CourseCatalogue& CourseCatalogue::Shipped() {
    // A throw from Add leaves this unset, and the next call reads the files again.
    static const CourseCatalogue shipped = [] {
        CourseCatalogue catalogue;
        for (const std::string& file : Engine::Assets::ListFiles(folder)) {
            catalogue.Add(Engine::Assets::ReadFile(file).value_or(""), file);
        }
        return catalogue;
    }();
    return shipped;
}

void CourseCatalogue::Add(std::string_view text, const std::string& fileName) {
    const Source& source = *sources.emplace_back(std::make_shared<const Source>(Source{fileName, std::string(text)}));
    // From here on the views are cut from the kept copy, not from the caller's text, which may be
    // a temporary.
    text = source.text;
    // The statements of a motif are kept; those of a course are only read, for their faults, and read again when
    // the course is asked for.
    Motif* motif = nullptr;
    CourseText* course = nullptr;
    const char* courseStart = nullptr;
    // A course's text runs up to the next heading or the end of the file, so it is closed only
    // when one of those is reached.
    const auto endCourse = [&](const char* end) {
        if (course) course->lines = {courseStart, end};
        course = nullptr;
    };
    for (int lineNumber = 1; !text.empty(); ++lineNumber) {
        std::string_view line = NextLine(text);
        const Place place{&source.name, lineNumber};
        try {
            if (IsHeading(line)) {
                endCourse(line.data());
                motif = nullptr;
                constexpr std::string_view keyword = "motif ";
                if (line.starts_with(keyword)) {
                    motif = &DefineMotif(line.substr(keyword.size()), place);
                    // The heading has been used up as name and parameters; nothing of it is left
                    // to be a statement.
                    line = {};
                } else {
                    course = &DefineCourse(line, place);
                    courseStart = line.data();
                }
            }
            for (Statement& statement : Statement::ParseLine(line, place)) {
                if (!motif && !course) {
                    throw CourseError("this line belongs to no motif or course");
                }
                if (motif) motif->body.push_back(std::move(statement));
            }
        } catch (const CourseError& error) {
            throw error.Within(place.Text());
        }
    }
    endCourse(source.text.data() + source.text.size());
    // Grown a statement at a time, the lists would keep up to twice the room that they need for as long as the game
    // runs.
    for (auto& [name, entry] : motifs) {
        entry.body.shrink_to_fit();
        for (Statement& statement : entry.body) statement.arguments.shrink_to_fit();
    }
}

Motif& CourseCatalogue::DefineMotif(std::string_view heading, Place place) {
    auto statements = Statement::ParseLine(heading, place);
    if (statements.size() != 1) {
        throw CourseError("a motif's first line has its name and parameters, and nothing else");
    }
    return Insert(motifs, statements.front().name, {place, std::move(statements.front().arguments), {}});
}

/// Takes the heading off the front of `line`.
CourseText& CourseCatalogue::DefineCourse(std::string_view& line, Place place) {
    const size_t colon = line.find(':');
    // The name ends at a colon with no space before it: "race_003_v01: ..." has the colon at 12
    // and the space at 13. Without a space, find gives npos, which is greater than any colon's
    // position.
    if (colon == std::string_view::npos || colon > line.find(' ')) {
        throw CourseError("expected 'motif NAME' or 'NAME:', or an indented line");
    }
    const std::string_view name = line.substr(0, colon);
    line.remove_prefix(colon + 1);
    return Insert(courses, name, {place, {}});
}

const Motif* CourseCatalogue::FindMotif(std::string_view name) const {
    const auto found = motifs.find(name);
    return found == motifs.end() ? nullptr : &found->second;
}

std::optional<Motif> CourseCatalogue::FindCourse(std::string_view name) const {
    const auto found = courses.find(name);
    if (found == courses.end()) {
        return std::nullopt;
    }
    const CourseText& course = found->second;
    Motif read{course.place, {}, {}};
    std::string_view text = course.lines;
    // The text starts with the rest of the heading line, so counting from the course's own line
    // gives each statement its true place.
    for (Place place = course.place; !text.empty(); ++place.line) {
        for (Statement& statement : Statement::ParseLine(NextLine(text), place)) {
            read.body.push_back(std::move(statement));
        }
    }
    return read;
}

}  // namespace Vessa::Courses
