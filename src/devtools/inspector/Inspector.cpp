/*
 * Draws the open tool anew on every GUI pass and keeps only the selected object and the half-typed
 * texts between passes. OnGui handles the key and the navigation, then hands each component of the
 * selection to DrawComponent. There a field becomes JSON and then text, and an edit takes the way
 * back into the live component.
 */
#include "devtools/inspector/Inspector.h"

#include "engine/device/Screen.h"
#include "engine/gui/Gui.h"
#include "engine/gui/NamedActions.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace {

using namespace Engine;

constexpr Key toggleKey = Key::F12;
constexpr Color opaque = Color::Hex(0x10142E);  // so that no other tool's controls show through

constexpr std::size_t longestShown = 48;  // characters of a list or record, which is shown but not edited

// The limit counts bytes. If a two-byte character fills bytes 47 and 48, the cut steps back from
// 48 to 47 and drops it whole, which leaves 47 bytes and the dots.
std::string Shortened(std::string text) {
    if (text.size() <= longestShown) return text;
    std::size_t cut = longestShown;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // not inside a character
    return text.substr(0, cut) + "...";
}

bool IsPlain(const Json& value) {
    return value.IsBool() || value.IsNumber() || value.IsString();
}

}  // namespace

REGISTER_COMPONENT(Inspector);

Inspector& Inspector::Create() {
    SceneObject& object = SceneObject::Create("Inspector");
    return object.AddComponent<Inspector>();
}

void Inspector::OnGui() {
    const Vector2 screen = Screen::Size();
    Gui::SetFontSize(screen.y * 0.018f);
    // A key rather than a button, so that it covers nothing of the tools that it inspects.
    if (Input::GetKeyDown(toggleKey)) isOpen = !isOpen;
    if (!isOpen) return;
    Gui::Window(
        {0, 0, screen.x, screen.y}, selected ? selected->Name() : "Scene",
        [&] {
            Gui::Row(2, [&] {
                if (Gui::Button(selected && selected->GetTransform().Parent() ? "Up" : "Roots")) {
                    selected = selected && selected->GetTransform().Parent()
                                   ? &selected->GetTransform().Parent()->Object()
                                   : nullptr;
                }
                if (Gui::Button("Close")) isOpen = false;
            });
            const std::vector<Transform*>& children = selected ? selected->GetTransform().Children() : Scene::Roots();
            for (Transform* child : std::vector<Transform*>(children)) {
                SceneObject& object = child->Object();
                if (&object == &Object()) continue;
                if (Gui::Button(fmt::format("{}{}", object.Name(), object.IsActiveSelf() ? "" : " (inactive)"))) {
                    selected = object;
                    // The keys name a component type and a field but no object, so text left over
                    // from the last object would show up in the same field of this one.
                    edits.clear();
                }
            }
            if (!selected) return;
            const bool active = selected->IsActiveSelf();
            if (Gui::Toggle(active, active ? "[x] active" : "[ ] active") != active) selected->SetActive(!active);
            for (const auto& component : selected->Components()) DrawComponent(*component);
        },
        {.background = opaque});
}

void Inspector::DrawComponent(Component& component) {
    Gui::Space(6);
    Gui::Label(std::string(component.GetComponentType().Name()), {.color = Color::Hex(0x8FD0FF)});
    Fields fields;
    component.Describe(fields);
    for (const Fields::Field& field : fields.List()) {
        // Mind the direction: write turns the field's value into JSON, and read further down
        // stores JSON in the field.
        const Json value = field.type->write(field.value);
        const std::string key = fmt::format("{}/{}", component.GetComponentType().Name(), field.name);
        Gui::Row(2, [&] {
            Gui::Label(field.name);
            if (!IsPlain(value)) return Gui::Label(Shortened(value.Dump()));
            const auto editing = std::ranges::find(edits, key, &std::pair<std::string, std::string>::first);
            // Pending text wins over the field's value, or the next pass would wipe an entry that
            // doesn't read yet. A string is shown without the quotes that Dump would add.
            const std::string shown = editing != edits.end() ? editing->second
                                      : value.IsString()     ? value.AsString()
                                                             : value.Dump();
            const std::string typed = Gui::TextField(shown);
            // Without a change nothing is stored, so a value that the running game keeps altering
            // is not overwritten by being looked at.
            if (typed == shown) return;
            // A text stays a text; anything else is taken once it reads as JSON of the same kind.
            const std::optional<Json> parsed = value.IsString() ? std::optional(Json(typed)) : Json::TryParse(typed);
            // In a number field "-" doesn't parse and waits in edits, while "-5" does and is
            // stored at once. "true" parses but is no number, so it waits too.
            if (parsed && parsed->IsBool() == value.IsBool() && parsed->IsNumber() == value.IsNumber()) {
                try {
                    field.type->read(field.value, *parsed, {.strict = false});
                    if (editing != edits.end()) edits.erase(editing);
                    return;
                } catch (const DataError&) {
                }
            }
            // Reached by text that doesn't parse, is of another kind or made read throw a
            // DataError.
            if (editing != edits.end()) {
                editing->second = typed;
            } else {
                edits.emplace_back(key, typed);
            }
        });
    }
    if (auto* named = dynamic_cast<Gui::NamedActions*>(&component)) {
        std::vector<Gui::NamedActions::Action> actions;
        named->DescribeActions(actions);
        for (const auto& action : actions) {
            if (Gui::Button(action.name)) action.call();
        }
    }
}
