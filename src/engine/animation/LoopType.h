#pragma once

namespace Engine {

/// How a tween goes on after a cycle: from the beginning, backwards, or onwards from where it ended.
enum class LoopType { Restart, Yoyo, Incremental };

}  // namespace Engine
