#pragma once

#include <vector>

#include "engine/scene/Component.h"

/// Follows the pointer over whatever it points at, to try out a stencil mask: the objects it masks draw after it.
class MaskObject final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    std::vector<Engine::Ref<Engine::SceneObject>> ObjMasked;

private:
    void Start() override;
    void Update() override;
};
