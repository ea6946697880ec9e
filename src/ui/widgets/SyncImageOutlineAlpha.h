#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
}  // namespace Engine

/// Fades the image that outlines another along with it.
class SyncImageOutlineAlpha final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Start() override;
    void LateUpdate() override;

    Engine::Ref<Engine::Image> image;
    Engine::Ref<Engine::Image> outline;
};
