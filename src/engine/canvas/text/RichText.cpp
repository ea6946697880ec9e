/*
 * Turns tagged text into a flat list of styled characters. ParseRichText walks the text from the
 * front: a tag that OpenTags accepts changes the current style and vanishes, and anything else is
 * taken as one character in that style. Sizes and colours nest on stacks, whereas bold is a plain
 * switch.
 */
#include "engine/canvas/text/RichText.h"

#include <algorithm>
#include <charconv>

#include "engine/canvas/text/Utf8.h"

namespace Engine {
namespace {

std::optional<Color> ParseColor(std::string_view name) {
    using Named = std::pair<std::string_view, std::string_view>;
    constexpr std::array names{Named{"red", "FF5460"},    Named{"green", "2FBF4F"},  Named{"blue", "2F8CF0"},
                               Named{"yellow", "FFDD5B"}, Named{"orange", "FF9A1E"}, Named{"white", "FFFFFF"},
                               Named{"black", "000000"},  Named{"grey", "808080"}};
    const auto* named = std::ranges::find(names, name, &Named::first);
    // Names become hex digits first, so both spellings go through the same parser.
    return Color::Parse(named != names.end() ? named->second : name);
}

std::optional<float> ParseSize(std::string_view text, float fontSize) {
    float number = 0.0f;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    const std::string_view unit(end, text.end());
    // The number must be followed by nothing or by a lone percent sign; "26px" is refused, and its
    // tag then shows as text.
    if (error != std::errc{} || number < 0.0f || (!unit.empty() && unit != "%")) return std::nullopt;
    // A percentage is of the text's base size, not of the enclosing tag's: with a base of 30,
    // "60%" is 18 at any depth.
    return unit.empty() ? number : fontSize * number / 100.0f;
}

/// The tags that are open at some place in a text.
class OpenTags {
public:
    explicit OpenTags(float fontSize) : fontSize(fontSize) {}

    /// Opens or closes a tag, given without its brackets. False when it is no tag.
    bool Apply(std::string_view tag) {
        if (tag == "b" || tag == "/b") {
            // One closing tag ends bold however many opened it.
            bold = tag == "b";
            return true;
        }
        if (tag.starts_with("size=")) return Open(sizes, ParseSize(ValueOf(tag), fontSize));
        if (tag.starts_with("color=")) return Open(colors, ParseColor(ValueOf(tag)));
        if (tag == "/size") return Close(sizes);
        return tag == "/color" && Close(colors);
    }

    StyledGlyph Style(std::string_view source, char32_t character) const {
        return {source, Font::Find(character), sizes.empty() ? fontSize : sizes.back(), bold,
                colors.empty() ? std::nullopt : std::optional(colors.back())};
    }

private:
    static std::string_view ValueOf(std::string_view tag) { return tag.substr(tag.find('=') + 1); }

    template <class T>
    static bool Open(std::vector<T>& stack, const std::optional<T>& value) {
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    template <class T>
    static bool Close(std::vector<T>& stack) {
        if (!stack.empty()) stack.pop_back();
        // A closing tag with nothing open is still a tag, so it is swallowed and not shown.
        return true;
    }

    float fontSize;
    bool bold = false;
    std::vector<float> sizes;
    std::vector<Color> colors;
};

}  // namespace

std::vector<StyledGlyph> ParseRichText(std::string_view text, float fontSize, bool readTags) {
    std::vector<StyledGlyph> glyphs;
    OpenTags tags(fontSize);
    while (!text.empty()) {
        const std::size_t close = readTags && text.front() == '<' ? text.find('>') : std::string_view::npos;
        // When a tag is refused, only its "<" is taken as text and reading resumes right after it.
        // So "<<b>" shows one "<" and then turns bold.
        if (close != std::string_view::npos && tags.Apply(text.substr(1, close - 1))) {
            text.remove_prefix(close + 1);
        } else {
            // Take moves the front of the text, so the character's bytes are noted before it. They
            // are a view into the caller's text, which must outlive the glyphs.
            const std::string_view source = Utf8::Prefix(text, 1);
            glyphs.push_back(tags.Style(source, Utf8::Take(text)));
        }
    }
    return glyphs;
}

}  // namespace Engine
