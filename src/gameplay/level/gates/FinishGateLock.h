#pragma once

#include "engine/scene/Component.h"

namespace Vessa {

class FinishGate;

/// A padlock on a gate. It goes away by itself when the gate is gone or belongs to no level.
class FinishGateLock final : public Engine::Component {
public:
    void SetFinishGate(FinishGate& gate);
    void Dismiss();
    int GetLevelID() const;

private:
    void Update() override;

    Engine::Ref<FinishGate> finishGate;
};

}  // namespace Vessa

namespace ResourceHandler {

Engine::Ref<Vessa::FinishGateLock> LoadFinishGateLock();

}  // namespace ResourceHandler
