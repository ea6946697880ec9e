#pragma once

#include "engine/scene/Transform.h"

namespace Engine {

/// A parameter that takes a transform, or an object or component in place of its transform.
class Placed {
public:
    Placed(Transform& transform) : transform(transform) {}
    template <class T>
    requires requires(const T& thing) { thing.GetTransform(); }
    Placed(const T& thing) : transform(thing.GetTransform()) {}
    template <class T>
    Placed(T* thing) : transform(thing ? Placed(*thing).transform : nullptr) {}
    template <class T>
    Placed(const Ref<T>& thing) : Placed(thing.Get()) {}

    Ref<Transform> transform;
};

}  // namespace Engine
