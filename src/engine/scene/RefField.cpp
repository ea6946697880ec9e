/*
 * Resolves the object paths in templates by walking the transform tree one step at a time. A path
 * is tried from the component's own object first and then from the template's root, and reading
 * fails if neither leads anywhere.
 */
#include "engine/scene/RefField.h"

#include "engine/core/Format.h"
#include "engine/core/TypeName.h"

namespace Engine {
namespace {

Transform* Follow(Transform* from, std::string_view path) {
    for (const std::string_view step : Split(path, '/')) {
        // Once a step has led nowhere, null is carried through the rest of the path.
        if (!from || step.empty() || step == ".") continue;
        from = step == ".." ? from->Parent() : from->FindDescendant(step).Get();
    }
    return from;
}

}  // namespace

SceneObject& ResolveReference(const Json& path, const ReadContext& context) {
    const std::string text = path.AsString();
    if (!context.object) path.Fail("only a template can refer to an object");

    // "../Lamp" goes to the parent, then to its nearest descendant "Lamp"; a leading slash skips
    // this attempt.
    Transform* found = text.starts_with('/') ? nullptr : Follow(&context.object->GetTransform(), text);
    if (!found && context.templateRoot) found = Follow(&context.templateRoot->GetTransform(), text);
    if (!found) path.Fail(fmt::format("there is no object \"{}\"", text));
    return found->Object();
}

void FailMissingComponent(const Json& path, const std::type_info& type) {
    path.Fail(fmt::format("\"{}\" has no {}", path.AsString(), TypeName(type)));
}

}  // namespace Engine
