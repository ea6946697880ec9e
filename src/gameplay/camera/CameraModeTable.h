#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/scene/ComponentType.h"
#include "gameplay/camera/CameraMode.h"

namespace Vessa {

/// Which provider shows a camera mode, and whose view it glides on from.
struct CameraModeRow {
    CameraMode mode;
    const Engine::ComponentType& provider;
    /// After any other mode it starts from whatever it last showed.
    std::vector<CameraMode> takesOverFrom;
    bool alwaysTakesOverChase = false;

    /// The mode whose view it takes over when it follows `previous`.
    [[nodiscard]] std::optional<CameraMode> Predecessor(CameraMode previous) const;

    static std::span<const CameraModeRow> All();
    /// Null for a mode without a provider.
    static const CameraModeRow* Find(CameraMode mode);
};

}  // namespace Vessa
