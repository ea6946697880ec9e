#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace Vessa {
class SharedData;
}

/// The scene of the small debug views: an economy for the inventory's view, and a race for the replay's button to
/// watch, which here only says what it would show.
class DebugViewsShowcase final : public Engine::Component {
public:
    DebugViewsShowcase();
    ~DebugViewsShowcase() override;

private:
    void Start() override;
    void OnGui() override;

    std::unique_ptr<Vessa::SharedData> shared;
    std::string watching;
};
