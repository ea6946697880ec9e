#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace Engine::DebugLines {

/// A thin unlit line from `start` along `direction` (its length is the line's), drawn in the frame of the call only:
/// whoever wants it to stay draws it again every frame. For development views; nothing of the game calls it.
void DrawRay(const Vector3& start, const Vector3& direction, const Color& color, float width = 0.05f);
void DrawLine(const Vector3& start, const Vector3& end, const Color& color, float width = 0.05f);

/// The lines drawn in this frame, for tests.
[[nodiscard]] int CountShown();

}  // namespace Engine::DebugLines
