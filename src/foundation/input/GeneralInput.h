#pragma once

#include "foundation/input/DPadInput.h"
#include "foundation/input/KeyboardInput.h"
#include "foundation/input/MouseInput.h"
#include "foundation/input/TouchInput.h"
#include "foundation/input/TrackpadTouchInput.h"

/// Which input sources may be created.
namespace InputConfig {

inline bool useTouchInput = true;
inline bool useTrackpadTouchInput = false;
inline bool useMouseInput = true;
inline bool useKeyboardInput = false;
inline bool useDPadInput = false;

}  // namespace InputConfig

/// The input sources, each created on first request on the one object "GeneralInput". One that is switched off is
/// empty.
namespace TelvaneX::GeneralInput {

Engine::Ref<TouchInput> GetTouchInput();
Engine::Ref<TrackpadTouchInput> GetTrackpadTouchInput();
Engine::Ref<MouseInput> GetMouseInput();
Engine::Ref<KeyboardInput> GetKeyboardInput();
Engine::Ref<DPadInput> GetDPadInput();

}  // namespace TelvaneX::GeneralInput
