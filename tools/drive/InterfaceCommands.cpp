// The commands and status fields that look at the canvases.

#include <set>

#include "Commands.h"
#include "Interface.h"
#include "Status.h"
#include "engine/canvas/controls/InputField.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"

namespace Drive {
namespace {

using namespace Engine;

Interface::Query ReadQuery(Arguments& arguments) {
    const bool isLabel = arguments.NextIsQuoted();
    return {arguments.Word(), isLabel};
}

void Tap(Driver& driver, Arguments& arguments) {
    const Interface::Query query = ReadQuery(arguments);
    const auto onGui = Gui::FindButton(query.text);
    const auto point = onGui ? onGui : Interface::FindTapPoint(query);
    if (!point) throw Failure(fmt::format("can't tap \"{}\": {}", query.text, Interface::WhyNotTappable(query)));
    driver.Tap(*point);
    // The developers' GUI acts on a button while it draws it, so its texts show the effect a frame later.
    if (onGui) driver.Step();
}

void Type(Driver& driver, Arguments& arguments) {
    if (!InputField::Editing() && !Gui::Editing()) throw Failure("no field is being edited");
    Input::Feed::Text(arguments.Word());
    driver.Step();
}

template <bool (*holds)(const Interface::Query&)>
void Until(Driver& driver, Arguments& arguments) {
    const Interface::Query query = ReadQuery(arguments);
    driver.WaitUntil([&] { return holds(query); }, arguments.NumberOr(Driver::usualPatience), query.text);
}

bool IsVisible(const Interface::Query& query) {
    return !Interface::FindVisible(query).empty() || (query.isLabel && Gui::Shows(query.text));
}

bool IsHidden(const Interface::Query& query) {
    return !IsVisible(query);
}

bool IsTappable(const Interface::Query& query) {
    return Interface::FindTapPoint(query).has_value();
}

Json NamesOf(const std::vector<SceneObject*>& objects, bool withTypes) {
    std::set<std::string_view> names;
    for (const SceneObject* object : objects) {
        names.insert(object->Name());
        if (!withTypes) continue;
        for (const auto& component : object->Components()) names.insert(component->GetComponentType().Name());
    }
    return Json::Array({names.begin(), names.end()});
}

const bool addedCommands = AddCommands({
    {"tap", Tap},
    {"type", Type},
    {"until visible", Until<IsVisible>},
    {"until hidden", Until<IsHidden>},
    {"until tappable", Until<IsTappable>},
});

const bool addedFields = AddStatusFields({
    {"visible", [] { return NamesOf(Interface::Visible(), true); }},
    {"tappable", [] { return NamesOf(Interface::Tappable(), false); }},
});

}  // namespace
}  // namespace Drive
