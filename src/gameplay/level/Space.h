#pragma once

namespace Vessa {

/// The frame in which a level gives a pose: the world's, or its own root's.
enum class Space { World, Self };

}  // namespace Vessa
