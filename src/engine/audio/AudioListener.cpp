/*
 * Remembers the listener enabled last, and offers it only while it is active and enabled.
 */
#include "engine/audio/AudioListener.h"

namespace Engine {
namespace {

Ref<AudioListener> current;

}  // namespace

REGISTER_COMPONENT(AudioListener);

Ref<AudioListener> AudioListener::Current() {
    return current && current->IsActiveAndEnabled() ? current : nullptr;
}

void AudioListener::OnEnable() {
    current = this;
}

}  // namespace Engine
