/*
 * Turns JSON documents into object trees kept outside the scene, and copies such trees into it.
 * Each build runs a fresh TreeBuilder, in which ApplyDocument, ApplyNode and Use call one another
 * until nested templates are unfolded onto the objects that use them. Meanwhile the component
 * fields queue up in a list that is applied in order at the end, so that later entries override
 * earlier ones. The finished root goes to a Template, which destroys it with itself.
 */
#include "engine/assets/Template.h"

#include <cctype>

#include "engine/scene/Layers.h"
#include "engine/scene/SceneGraph.h"

namespace Engine {
namespace {

/// Builds a tree in two passes: first every object and component, then the fields, so that any reference can be
/// followed.
class TreeBuilder {
public:
    SceneObject& Build(const Json& document, std::string_view name) {
        SceneObject& root = SceneGraph::CreateOutsideScene(std::string(name));
        try {
            ApplyDocument(root, document, {});
            for (const Setting& setting : settings) Apply(setting);
        } catch (...) {
            // Nothing owns the tree yet, so a failure would leave the half-built objects behind.
            DestroyImmediate(root);
            throw;
        }
        return root;
    }

private:
    // Fields that wait for the second pass. The root is that of the document they were written in:
    // for a used template, the object that uses it.
    struct Setting {
        Component* component;
        Json fields;
        SceneObject* templateRoot;
    };

    static constexpr int deepestUse = 32;

    // The document's own parameters serve as defaults: with params {size: 1, tint: 2} and
    // arguments {size: 3}, the nodes see size 3 and tint 2.
    void ApplyDocument(SceneObject& root, const Json& document, const Json& arguments) {
        // The outermost document is the first level, so 32 levels pass and the 33rd fails. Uses
        // side by side do not add up, as each gives its level back.
        if (++useDepth > deepestUse) document.Fail("the template uses itself");
        Json values = document["params"];
        for (const auto& [key, value] : arguments.Members()) {
            if (!values.Has(key)) value.Fail("unknown parameter");
            values.Set(key, value);
        }
        ApplyNode(root, document.Substituted(values), root);
        --useDepth;
    }

    void ApplyNode(SceneObject& object, const Json& node, SceneObject& root) {
        if (!node.IsObject()) node.Fail("expected an object");
        // The used template comes first, so that the node's own entries override what it brought.
        if (node.Has("use")) Use(object, node);
        for (const auto& [key, value] : node.Members()) {
            const bool isComponent = !key.empty() && std::isupper(static_cast<unsigned char>(key.front()));
            isComponent ? ApplyComponent(object, key, value, root) : ApplyProperty(object, key, value);
        }
        for (const Json& child : node["children"].Elements()) {
            SceneObject& created = SceneGraph::CreateOutsideScene({}, &object.GetTransform());
            created.SetLayer(object.Layer());
            ApplyNode(created, child, root);
        }
        // Patches come last, as their paths may name objects that the children above have only
        // just made.
        for (const auto& [path, patch] : node["set"].Members()) {
            SceneObject& target = FindTarget(object, path, patch);
            ApplyNode(target, patch, root);
        }
    }

    // An object without a name takes the last part of the path, as "Props/Crate#broken" gives
    // "broken", unless the template names itself. A "name" in the node is applied later and wins.
    void Use(SceneObject& object, const Json& node) {
        const std::string path = node["use"].AsString();
        const auto used = Assets::FindJson(path);
        if (!used) node["use"].Fail(fmt::format("there is no template \"{}\"", path));
        const std::string givenName = object.Name();
        object.SetName(std::string(path.substr(path.find_last_of("/#") + 1)));
        ApplyDocument(object, *used, node["with"]);
        if (!givenName.empty()) object.SetName(givenName);
    }

    static SceneObject& FindTarget(SceneObject& object, const std::string& path, const Json& patch) {
        try {
            return ResolveReference(path, {.object = &object});
        } catch (const DataError&) {
            patch.Fail("there is no such object");
        }
    }

    static void ApplyProperty(SceneObject& object, const std::string& key, const Json& value) {
        Transform& transform = object.GetTransform();
        if (key == "name") {
            object.SetName(value.AsString());
        } else if (key == "tag") {
            object.SetTag(value.AsString());
        } else if (key == "layer") {
            SpreadLayer(object, object.Layer(), Layers::Read(value));
        } else if (key == "active") {
            object.SetActive(value.AsBool());
        } else if (key == "static") {
            object.SetStatic(value.AsBool());
        } else if (key == "position") {
            transform.SetLocalPosition(ValueOf<Vector3>(value));
        } else if (key == "rotation") {
            transform.SetLocalRotation(ValueOf<Quaternion>(value));
        } else if (key == "scale") {
            transform.SetLocalScale(ValueOf(value, Math::one));
        } else if (key != "use" && key != "with" && key != "params" && key != "children" && key != "set") {
            value.Fail("unknown property of an object");
        }
    }

    /// Children have their parent's layer unless they name another.
    static void SpreadLayer(SceneObject& object, int oldLayer, int newLayer) {
        // A child on another layer stops the spread for all below it too: when 0 becomes 5, a
        // child on 3 keeps its whole subtree as it is.
        if (object.Layer() != oldLayer) return;
        object.SetLayer(newLayer);
        for (const Transform* child : object.GetTransform().Children())
            SpreadLayer(child->Object(), oldLayer, newLayer);
    }

    /// "BoxCollider#2" is the object's second box collider. Null removes a component that a used template brought.
    void ApplyComponent(SceneObject& object, std::string_view key, const Json& fields, SceneObject& root) {
        const auto parts = Split(key, '#');
        const ComponentType* const type = ComponentType::Find(parts.front());
        if (!type) fields.Fail("unknown component");

        // Counts down over the components of this type: for "#2" the first match leaves 1 and the
        // second leaves 0, which picks it. When none is picked, the fields attach a new one.
        int ordinal = parts.size() > 1 ? ParseNumber<int>(parts.back()).value_or(1) : 1;
        Component* component = nullptr;
        for (const auto& existing : object.Components()) {
            if (&existing->GetComponentType() == type && --ordinal == 0) component = existing.get();
        }
        if (!fields.IsNull()) {
            settings.push_back({component ? component : &SceneGraph::Attach(object, *type), fields, &root});
        } else if (component) {
            // Queued fields hold a plain pointer to the component, which the second pass would
            // follow after its destruction.
            std::erase_if(settings, [&](const Setting& setting) { return setting.component == component; });
            DestroyImmediate(*component);
        }
    }

    static void Apply(const Setting& setting) {
        Component& component = *setting.component;
        bool enabled = component.IsEnabled();
        Fields fields = Fields::Of(component);
        fields("enabled", enabled)
            .Read(setting.fields, {.object = &component.Object(), .templateRoot = setting.templateRoot});
        // Comes after the reading, so that a component is switched on with its fields already
        // filled in.
        component.SetEnabled(enabled);
    }

    std::vector<Setting> settings;
    int useDepth = 0;
};

}  // namespace

Template::Template(SceneObject& tree) : root(tree) {
    SceneGraph::LeaveScene(tree);
}

Template::~Template() {
    if (root) DestroyImmediate(*root);
}

Asset<Template> Template::FromJson(const Json& json) {
    return std::make_shared<Template>(TreeBuilder().Build(json, {}));
}

Asset<Template> Template::FromPath(std::string_view path) {
    const auto json = Assets::FindJson(path);
    return json ? std::make_shared<Template>(TreeBuilder().Build(*json, path.substr(path.find_last_of("/#") + 1)))
                : nullptr;
}

SceneObject& Instantiate(std::string_view path, Transform* parent) {
    return Assets::Load<Template>(path)->Instantiate(parent);
}

}  // namespace Engine
