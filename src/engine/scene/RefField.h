#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// The copy of `original` in the tree that is being cloned; null for anything outside it.
Owner* FindClone(const CloneMap& clones, Lifetime original);

/// The object that a path in a template leads to. "." is the component's own object, ".." its parent and "/" the
/// template's root; each name in a path stands for the nearest descendant that has it.
SceneObject& ResolveReference(const Json& path, const ReadContext& context);
[[noreturn]] void FailMissingComponent(const Json& path, const std::type_info& type);

/// A field that refers to an object, its transform or one of its components.
template <class T>
struct FieldTraits<Ref<T>> {
    static void Read(Ref<T>& ref, const Json& json, const ReadContext& context) {
        if (json.IsNull()) {
            ref = nullptr;
        } else if constexpr (std::same_as<T, SceneObject>) {
            ref = ResolveReference(json, context);
        } else {
            ref = ResolveReference(json, context).GetComponent<T>();
            if (!ref) FailMissingComponent(json, typeid(T));
        }
    }

    static Json Write(const Ref<T>& ref) { return static_cast<bool>(ref); }

    static void Remap(Ref<T>& ref, const CloneMap& clones) {
        if (Owner* const clone = FindClone(clones, ref.GetLifetime())) ref = Ref<T>(dynamic_cast<T&>(*clone), *clone);
    }
};

}  // namespace Engine
