/*
 * Creates input sources lazily and hands out the same one on later calls. Each getter instantiates
 * GetSource with its own type, and so has its own static reference.
 */
#include "foundation/input/GeneralInput.h"

namespace TelvaneX::GeneralInput {
namespace {

Engine::SceneObject& ParentObject() {
    static Engine::Ref<Engine::SceneObject> parent;
    if (!parent) parent = Engine::SceneObject::Create("GeneralInput");
    return *parent;
}

// The switch counts only while there is no source: turning it off later still returns the existing
// one, and turning it on takes effect at the next request.
template <class Source>
Engine::Ref<Source> GetSource(bool isSwitchedOn) {
    static Engine::Ref<Source> source;
    if (!source && isSwitchedOn) source = ParentObject().AddComponent<Source>();
    return source;
}

}  // namespace

Engine::Ref<TouchInput> GetTouchInput() {
    return GetSource<TouchInput>(InputConfig::useTouchInput);
}

Engine::Ref<TrackpadTouchInput> GetTrackpadTouchInput() {
    return GetSource<TrackpadTouchInput>(InputConfig::useTrackpadTouchInput);
}

Engine::Ref<MouseInput> GetMouseInput() {
    return GetSource<MouseInput>(InputConfig::useMouseInput);
}

Engine::Ref<KeyboardInput> GetKeyboardInput() {
    return GetSource<KeyboardInput>(InputConfig::useKeyboardInput);
}

Engine::Ref<DPadInput> GetDPadInput() {
    return GetSource<DPadInput>(InputConfig::useDPadInput);
}

}  // namespace TelvaneX::GeneralInput
