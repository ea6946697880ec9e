#pragma once

#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Math.h"

/// Where the road-trip ball's stickers go, in the order they are earned.
class StickerLocations {
public:
    struct StickerDetails {
        void Describe(Engine::Fields& fields) { fields("face", face)("location", location)("angle", angle); }

        /// 1 or 2.
        int face = 1;
        /// Its centre, in texture coordinates.
        Vector2 location;
        int angle = 0;  // degrees
    };

    void Describe(Engine::Fields& fields) { fields("stickers", stickers); }

    std::vector<StickerDetails> stickers;
};
