#pragma once

#include "engine/core/Fields.h"
#include "engine/render/Bitmap.h"

namespace Engine {

/// A panorama of the whole sky: a gradient, a sun, clouds overhead and a sea of them below.
struct SkyPattern {
    struct Clouds {
        void Describe(Fields& fields);

        float cover = 0.4f;  // 0..1
        float size = 1.0f;
        float softness = 0.13f;
        Color color = Color::white;
        Color shade = Color::Hex(0xD5E2FA);
    };
    struct Sun {
        void Describe(Fields& fields);

        Vector2 angles{25.0f, -50.0f};  // degrees above the horizon, and to the right of +z
        float size = 0.0f;              // the disc's radius in degrees
        Color color = Color::Hex(0xFFFBE8);
        Color glow = Color::Hex(0xFFF2CC, 0.4f);
    };

    void Describe(Fields& fields);
    [[nodiscard]] Bitmap Paint() const;

    std::string name;
    Vector2Int size{2048, 1024};
    Color zenith = Color::Hex(0x1F7BF0);
    /// Half way from the horizon to the zenith, if that is not simply their mean.
    std::optional<Color> middle;
    Color horizon = Color::Hex(0xBFE6FF);
    Color nadir = Color::Hex(0x4AA5F5);
    Clouds clouds;
    Clouds sea{.cover = 0.45f};
    Sun sun;
    int seed = 0;
};

/// The direction that a point of a panorama shows: +z in its middle, straight up along its top.
Vector3 PanoramaDirection(Vector2 uv);

}  // namespace Engine
