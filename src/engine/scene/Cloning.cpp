// `Instantiate`: the tree is copied outside the scene, so that nothing wakes before all its fields are set.

#include <unordered_map>

#include "engine/scene/SceneGraph.h"

namespace Engine {

/// Pairs each object, transform and component of a tree with its copy.
class CloneMap {
public:
    // The whole tree is built before any fields are copied, so that a field referring to a later
    // part of the tree already finds its copy in the map.
    SceneObject& Clone(const SceneObject& original) {
        SceneObject& root = CopyTree(original, nullptr);
        for (const auto& [source, copy] : components) Fields::Of(*copy).CopyFrom(Fields::Of(*source), *this);
        return root;
    }

    // Null for whatever is not part of the cloned tree.
    [[nodiscard]] Owner* Find(Lifetime original) const {
        const auto found = copies.find(original.Id());
        return found == copies.end() ? nullptr : found->second;
    }

private:
    // Goes depth first and hands each copied transform down as the parent of the next level, so
    // the copy has the original's shape.
    SceneObject& CopyTree(const SceneObject& original, Transform* parent) {
        SceneObject& copy = SceneGraph::CreateOutsideScene(original.Name(), parent);
        copy.SetTag(original.Tag());
        copy.SetLayer(original.Layer());
        copy.SetStatic(original.IsStatic());
        copy.SetActive(original.IsActiveSelf());
        Pair(original, copy);

        const Transform& from = original.GetTransform();
        Transform& to = copy.GetTransform();
        to.SetLocalPosition(from.LocalPosition());
        to.SetLocalRotation(from.LocalRotation());
        to.SetLocalScale(from.LocalScale());
        Pair(from, to);

        for (const auto& source : original.Components()) {
            Component& component = SceneGraph::Attach(copy, source->GetComponentType());
            component.SetEnabled(source->IsEnabled());
            // Remembered for `Clone`, which copies the described fields once the recursion is
            // over.
            components.emplace_back(source.get(), &component);
            Pair(*source, component);
        }
        for (const Transform* child : from.Children()) CopyTree(child->Object(), &to);
        return copy;
    }

    void Pair(const Owner& original, Owner& copy) { copies.emplace(original.GetLifetime().Id(), &copy); }

    // By the original's lifetime id; objects, transforms and components share this one map.
    std::unordered_map<std::uint64_t, Owner*> copies;
    std::vector<std::pair<Component*, Component*>> components;
};

Owner* FindClone(const CloneMap& clones, Lifetime original) {
    return clones.Find(original);
}

// The copy keeps the original's local position, rotation and scale, now relative to `parent`.
SceneObject& Instantiate(const SceneObject& original, Transform* parent) {
    SceneObject& copy = CloneMap().Clone(original);
    SceneGraph::EnterScene(copy, parent);
    return copy;
}

// Takes a position and rotation in world space and turns them into local ones under `parent`: if
// that is unrotated, unscaled and at x = 10, a world x of 12 becomes a local 2. The scale stays as
// copied. Both are set before the copy enters the scene, so that whatever wakes there finds it in
// place.
SceneObject& Instantiate(const SceneObject& original, const Vector3& position, const Quaternion& rotation,
                         Transform* parent) {
    SceneObject& copy = CloneMap().Clone(original);
    copy.GetTransform().SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
    copy.GetTransform().SetLocalRotation(parent ? Math::Inverse(parent->Rotation()) * rotation : rotation);
    SceneGraph::EnterScene(copy, parent);
    return copy;
}

}  // namespace Engine
