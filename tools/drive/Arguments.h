#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Drive {

/// The words of one script line, taken from the left. A word that is missing or of the wrong kind is a `Failure`.
class Arguments {
public:
    /// Double quotes keep a text together; a "#" at the start of a word begins a comment.
    explicit Arguments(std::string_view line);

    [[nodiscard]] bool IsEmpty() const { return next == words.size(); }
    [[nodiscard]] bool NextIsQuoted() const { return !IsEmpty() && words[next].isQuoted; }

    /// Takes the next words if they are those of `phrase`.
    bool Take(std::string_view phrase);
    std::string Word();
    float Number();
    float NumberOr(float fallback) { return IsEmpty() ? fallback : Number(); }
    /// Two fractions of the window, as pixels.
    Vector2 Position();

private:
    struct Token {
        std::string text;
        bool isQuoted;
    };

    std::vector<Token> words;
    std::size_t next = 0;
};

}  // namespace Drive
