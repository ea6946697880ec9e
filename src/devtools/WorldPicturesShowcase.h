#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class RectTransform;
}  // namespace Engine

namespace Vessa {

/// Wires the scene "WorldPictures": the picture of every world of the collection, one under the other in the
/// collection's order, each scrolling round and fitted to its frame as the head of the collection's screen fits it.
class WorldPicturesShowcase final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Start() override;

    Engine::Ref<Engine::RectTransform> list;
    Vector2 pictureSize{1080.0f, 196.0f};
};

}  // namespace Vessa
