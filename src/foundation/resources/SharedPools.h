#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "foundation/pools/IGameObjectPool.h"

namespace ResourceHandler {

/// A root object for parked instances. It is made on first use, and again if it was destroyed.
Engine::Transform& NamedParent(std::string_view name);

/// Describes the game's one pool of a template, which is made on first use and lasts as long as the scene.
struct SharedPool {
    [[nodiscard]] IGameObjectPool& Pool() const;

    template <class T>
    [[nodiscard]] Engine::Ref<T> Get() const {
        return Pool().Get()->template GetComponent<T>();
    }

    std::string_view path;
    int defaultCapacity;
    int maxIdle;
    /// Empty for the common pool parent.
    std::string_view parentName = {};
};

}  // namespace ResourceHandler
