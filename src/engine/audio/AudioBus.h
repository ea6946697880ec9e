#pragma once

namespace Engine {

/// The two groups of sounds whose volumes are set apart.
enum class AudioBus { SoundFX, Music };

}  // namespace Engine
