/*
 * Splits a line of a course file into statements, and each statement into a name and arguments.
 * ParseLine walks over the line, taking blanks and bars one at a time and everything else as whole
 * tokens. No text is copied into the statements, so the line must outlive them.
 */
#include "gameplay/authoring/courses/Statement.h"

#include <algorithm>
#include <cctype>

#include "gameplay/authoring/courses/CourseError.h"

namespace Vessa::Courses {
namespace {

constexpr std::string_view blanks = " \t\r";

bool IsOneOf(char c, std::string_view set) {
    return set.find(c) != std::string_view::npos;
}

/// A token ends at a blank, a bar or a comment that is outside all brackets and quotes.
size_t TokenLength(std::string_view text) {
    int depth = 0;
    bool quoted = false;
    size_t length = 0;
    for (const char c : text) {
        if (!quoted && depth == 0 && (IsOneOf(c, blanks) || IsOneOf(c, "|#"))) {
            break;
        }
        // Flips at each quote, so brackets, blanks and bars inside quotes count for nothing.
        quoted = quoted != (c == '"');
        depth += quoted ? 0 : static_cast<int>(IsOneOf(c, "([{")) - static_cast<int>(IsOneOf(c, ")]}"));
        ++length;
    }
    // The text ran out first. A closing bracket too many also leads here, since a depth below 0
    // does not end a token either.
    if (quoted || depth != 0) {
        throw CourseError("brackets or quotes do not match in '" + std::string(text) + "'");
    }
    return length;
}

Argument ToArgument(std::string_view token) {
    const auto* nameEnd = std::find_if_not(
        token.begin(), token.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
    const std::string_view after(nameEnd, token.end());
    // `width=3` is an argument named width, while `a==b` is a comparison and stays whole, without
    // a name.
    if (after.starts_with('=') && !after.starts_with("==")) {
        return {{token.begin(), nameEnd}, after.substr(1)};
    }
    return {{}, token};
}

}  // namespace

std::string Place::Text() const {
    return (file ? *file : std::string()) + ":" + std::to_string(line);
}

std::vector<Statement> Statement::ParseLine(std::string_view line, Place place) {
    std::vector<Statement> statements;
    bool startsStatement = true;
    while (!line.empty() && line.front() != '#') {
        if (line.front() == '|' || IsOneOf(line.front(), blanks)) {
            // A blank must not clear the flag a bar has set. Repeated or leading bars add no empty
            // statements.
            startsStatement = startsStatement || line.front() == '|';
            line.remove_prefix(1);
            continue;
        }
        const std::string_view token = line.substr(0, TokenLength(line));
        line.remove_prefix(token.size());
        if (startsStatement) {
            // `~bend 20 | flat 5` gives a mirrored `bend` with one argument, then a plain `flat`
            // with one.
            const bool mirrored = token.starts_with('~');
            statements.push_back({token.substr(mirrored ? 1 : 0), mirrored, {}, place});
        } else {
            // There is a statement to add to, because the first token of a line starts one.
            statements.back().arguments.push_back(ToArgument(token));
        }
        startsStatement = false;
    }
    return statements;
}

}  // namespace Vessa::Courses
