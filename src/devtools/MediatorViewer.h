#pragma once

#include "engine/scene/Component.h"

namespace Vessa {
class MediatorManager;
}

/// Lists the names of the open mediators in its fields, whenever `refresh` is switched on.
class MediatorViewer final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Vessa::MediatorManager> mediatorManager;
    std::vector<std::string> mediators;
    bool refresh = false;

private:
    void Awake() override { GetTransform().SetAsFirstSibling(); }
    void LateUpdate() override;
};
