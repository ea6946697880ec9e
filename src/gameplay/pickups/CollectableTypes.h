#pragma once

namespace Vessa {

/// The kind of a collectable.
enum class CollectableTypes { unknown = -1, coin, banana, bomb, worldToken };

}  // namespace Vessa
