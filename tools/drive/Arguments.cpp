/*
 * Cuts a line into words once, then hands them out in order through the shared index `next`. Take
 * leaves the index alone on a mismatch, so a caller can try one phrase after another; the other
 * readers throw Failure when a word is missing or is no number.
 */
#include "Arguments.h"

#include "Driver.h"
#include "engine/core/Format.h"

namespace Drive {

Arguments::Arguments(std::string_view line) {
    // A # ends the line only where a word would start; inside quotes or a word it stays.
    for (line = Engine::Trim(line); !line.empty() && !line.starts_with('#'); line = Engine::Trim(line)) {
        const bool isQuoted = line.starts_with('"');
        if (isQuoted) line.remove_prefix(1);
        const auto end = line.find_first_of(isQuoted ? "\"" : " \t");
        if (isQuoted && end == std::string_view::npos) throw Failure("a quote is not closed");
        words.push_back({std::string(line.substr(0, end)), isQuoted});
        line.remove_prefix(end == std::string_view::npos ? line.size() : end + 1);
    }
}

bool Arguments::Take(std::string_view phrase) {
    std::size_t at = next;
    for (const std::string_view word : Engine::Split(phrase, ' ')) {
        if (at == words.size() || words[at++].text != word) return false;
    }
    next = at;
    return true;
}

std::string Arguments::Word() {
    if (IsEmpty()) throw Failure("an argument is missing");
    return words[next++].text;
}

float Arguments::Number() {
    const std::string word = Word();
    const auto number = Engine::ParseNumber<float>(word);
    if (!number || !std::isfinite(*number)) throw Failure(fmt::format("\"{}\" is not a number", word));
    return *number;
}

Vector2 Arguments::Position() {
    // Read on its own line because C++ leaves the order of a call's arguments open, and x must be
    // taken before y.
    const float x = Number();
    return Vector2(x, Number()) * Vector2(Engine::Screen::Size());
}

}  // namespace Drive
