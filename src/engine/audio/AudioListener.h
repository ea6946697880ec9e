#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// The ears in the scene. The one enabled last counts; without any, every source sounds as if it were flat.
class AudioListener final : public Component {
public:
    static Ref<AudioListener> Current();

private:
    void OnEnable() override;
};

}  // namespace Engine
