#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "progress/worlds/WorldName.h"

namespace Vessa {

/// The colours of a world's item on the collection screen. The foreground's also tints the gate's portal while
/// the world is unlocked.
class WorldUIDetails final : public Engine::Component {
public:
    struct Colors {
        Color colorItemBg{0.0f, 0.0f, 0.0f, 1.0f};
        Color colorItemFg{1.0f, 1.0f, 1.0f, 1.0f};
    };

    void Describe(Engine::Fields& fields) override;

    Colors colors;
};

/// The world's name as the screens write it; the first world is the game's own sky.
std::string WorldDisplayName(WorldName world);

}  // namespace Vessa

namespace ResourceHandler {
/// The world's colours; the defaults, which is logged, for a world without them.
Vessa::WorldUIDetails::Colors LoadWorldUIDetails(Vessa::WorldName worldName);
}  // namespace ResourceHandler
