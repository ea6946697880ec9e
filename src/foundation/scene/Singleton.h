#pragma once

#include "engine/scene/Scene.h"
#include "foundation/scene/CachedComponent.h"

/// Base of a component `T` of which the scene holds one.
template <class T>
class Singleton : public CachedComponent {
public:
    /// Finds it on first use and never creates it: empty while the scene has none.
    static Engine::Ref<T> Instance() {
        static Engine::Ref<T> instance;
        if (!instance) instance = Engine::Scene::FindComponent<T>();
        return instance;
    }
};
