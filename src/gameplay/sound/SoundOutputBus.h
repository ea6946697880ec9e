#pragma once

namespace Vessa {

/// What a source is for. All but the music end up under the effects switch.
enum class SoundOutputBus { SoundFx, Music, Menu, Pickups, Ball, Actors };

}  // namespace Vessa
