#pragma once

#include "engine/core/Event.h"

namespace Vessa {

/// Something that loads over several frames, and that the loading screen waits for.
class ILoadable {
public:
    virtual ~ILoadable() = default;

    /// In 0..1.
    [[nodiscard]] virtual float GetLoadPercent() const = 0;

    Engine::Event<> OnLoaded;
};

}  // namespace Vessa
