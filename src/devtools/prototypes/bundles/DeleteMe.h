#pragma once

#include "engine/scene/Component.h"

/// A placeholder left among the bundle tools: a scene may hold it, and it does nothing at its start or each frame, so
/// there is nothing of it for a developer scene to show.
class DeleteMe final : public Engine::Component {
private:
    void Start() override {}
    void Update() override {}
};
