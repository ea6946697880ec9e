#pragma once

#include "engine/assets/Template.h"

namespace Telvane {

/// An unbounded pool of clones of one object. Free clones wait, inactive, under the pool's own object.
class GameObjectsPool final : public Engine::Component {
public:
    static Engine::Ref<GameObjectsPool> Create(Engine::SceneObject& original, int initialObjectCount);
    /// Also keeps the template loaded.
    static Engine::Ref<GameObjectsPool> Create(const Engine::Asset<Engine::Template>& original, int initialObjectCount);

    /// The caller places and activates it.
    Engine::Ref<Engine::SceneObject> Get();
    /// Ignores null. An object that is not from this pool is destroyed, with a warning.
    void Release(Engine::SceneObject* go);
    void ReleaseAll();
    /// Clones in use too. The pool itself stays.
    void DestroyAll();

private:
    struct Entry {
        Engine::Ref<Engine::SceneObject> clone;
        bool isUsed = false;
    };

    void DropDestroyed();
    void Park(Entry& entry);

    std::vector<Entry> entries;
    Engine::Ref<Engine::SceneObject> original;
    Engine::Asset<Engine::Template> originalAsset;
};

}  // namespace Telvane
