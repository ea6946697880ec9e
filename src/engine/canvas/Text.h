#pragma once

#include "engine/canvas/Align.h"
#include "engine/canvas/Graphic.h"

namespace Engine {

/// The fields of a `Text`. Set them freely: the canvas notices.
struct TextLook {
    /// UTF-8, in which pictograms may stand among the letters.
    std::string text;
    float fontSize = 48.0f;
    Align align = Align::Center;
    bool wrap = true;
    /// Makes the text smaller, down to a third, until it fits its rectangle.
    bool shrink = true;
    /// Obeys `<b>`, `<size=26>`, `<size=60%>` and `<color=#RRGGBB>`.
    bool richText = true;
    float lineSpacing = 1.0f;

    // The outline and the shadow are measured in font sizes, and fade with the text.
    float outline = 0.0f;
    Color outlineColor = Color::black;
    Vector2 shadow;
    /// Without one of its own it has the outline's.
    std::optional<Color> shadowColor;

    /// The character before which a caret stands.
    std::optional<int> caret;

    bool operator==(const TextLook&) const = default;
};

/// Words on a canvas, sharp at any size.
class Text final : public Graphic, public TextLook {
public:
    Text() { takesTouches = false; }

    void Describe(Fields& fields) override;

    void SetText(std::string_view value) { text = value; }
    /// What the player reads: the text without its tags.
    [[nodiscard]] std::string PlainText() const;

    /// The room it takes at full size, wrapped to `maxWidth` if one is given.
    [[nodiscard]] Vector2 PreferredSize(std::optional<float> maxWidth = {}) const;

private:
    struct Measurement {
        TextLook look;
        std::optional<float> maxWidth;
        Vector2 size;
    };

    void BuildMesh(CanvasMesh& mesh) override;
    [[nodiscard]] bool HasLookChanged() const override { return builtLook != *this; }

    TextLook builtLook;
    mutable std::optional<Measurement> measured;
};

}  // namespace Engine
