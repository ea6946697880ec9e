#pragma once

// Where something lies across a line that it follows. The values are the sign of the offset.

namespace TelvaneX {

enum class HorizontalAlign { Left = -1, Center = 0, Right = 1 };
enum class VerticalAlign { Bottom = -1, Center = 0, Top = 1 };

}  // namespace TelvaneX
