#include "gameplay/authoring/courses/CourseCatalogue.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "gameplay/authoring/courses/CourseError.h"

namespace Vessa::Courses {
namespace {

constexpr std::string_view folder = "Courses";

const Motif* FindIn(const CourseCatalogue::Entries& entries, std::string_view name) {
    const auto found = entries.find(name);
    return found == entries.end() ? nullptr : &found->second;
}

Motif& Insert(CourseCatalogue::Entries& entries, const std::string& name, Motif&& motif) {
    const auto [entry, isNew] = entries.try_emplace(name, std::move(motif));
    if (!isNew) {
        throw CourseError("'" + name + "' is already defined at " + entry->second.place);
    }
    return entry->second;
}

}  // namespace

const CourseCatalogue& CourseCatalogue::Shipped() {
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
    Motif* current = nullptr;
    for (int lineNumber = 1; !text.empty(); ++lineNumber) {
        std::string_view line = text.substr(0, text.find('\n'));
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        const std::string place = fileName + ":" + std::to_string(lineNumber);
        try {
            if (line.find_first_of(" \t\r#") != 0 && !line.empty()) {
                current = &Define(line, place);
            }
            for (Statement& statement : Statement::ParseLine(line, place)) {
                if (!current) {
                    throw CourseError("this line belongs to no motif or course");
                }
                current->body.push_back(std::move(statement));
            }
        } catch (const CourseError& error) {
            throw error.Within(place);
        }
    }
    // Grown a statement at a time, the lists would keep up to twice the room that they need for as long as the game
    // runs.
    for (Entries* entries : {&motifs, &courses}) {
        for (auto& [name, motif] : *entries) {
            motif.body.shrink_to_fit();
            for (Statement& statement : motif.body) statement.arguments.shrink_to_fit();
        }
    }
}

/// Takes the heading off the front of `line`.
Motif& CourseCatalogue::Define(std::string_view& line, const std::string& place) {
    constexpr std::string_view keyword = "motif ";
    if (line.starts_with(keyword)) {
        auto heading = Statement::ParseLine(line.substr(keyword.size()), place);
        if (heading.size() != 1) {
            throw CourseError("a motif's first line has its name and parameters, and nothing else");
        }
        line = {};
        return Insert(motifs, heading.front().name, {place, std::move(heading.front().arguments), {}});
    }
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos || colon > line.find(' ')) {
        throw CourseError("expected 'motif NAME' or 'NAME:', or an indented line");
    }
    const std::string name(line.substr(0, colon));
    line.remove_prefix(colon + 1);
    return Insert(courses, name, {place, {}, {}});
}

const Motif* CourseCatalogue::FindMotif(std::string_view name) const {
    return FindIn(motifs, name);
}

const Motif* CourseCatalogue::FindCourse(std::string_view name) const {
    return FindIn(courses, name);
}

}  // namespace Vessa::Courses
