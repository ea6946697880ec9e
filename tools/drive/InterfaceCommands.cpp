// The commands and status fields that look at the canvases.

#include <set>

#include "Commands.h"
#include "Interface.h"
#include "Status.h"
#include "engine/canvas/controls/InputField.h"
#include "engine/canvas/pointer/EventSystem.h"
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
    if (const auto onGui = Gui::FindButton(query.text)) {
        const int holds = Gui::Holds();
        driver.Tap(*onGui);
        if (Gui::Holds() == holds)
            throw Failure(
                fmt::format("the tap on \"{}\" was not taken: it held no control of the developers' GUI", query.text));
        // The developers' GUI acts on a button while it draws it, so its texts show the effect a frame later.
        driver.Step();
        return;
    }
    const auto point = Interface::FindTapPoint(query);
    if (!point) throw Failure(fmt::format("can't tap \"{}\": {}", query.text, Interface::WhyNotTappable(query)));
    const SceneObject* const target = EventSystem::PressTarget(*point).Get();
    driver.Tap(*point);
    // What moved or changed under the finger while it was down may have let the tap fall on nothing.
    const EventSystem::EndedPress& press = EventSystem::LastEndedPress();
    if (press.pressed != target || !press.clicked) {
        throw Failure(fmt::format("the tap on \"{}\" was not taken: it landed on {}{}", query.text,
                                  press.hit.empty() ? "nothing" : press.hit,
                                  press.pressed == target ? ", which did not react" : ""));
    }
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

/// Until a tap started now would be taken: the element takes one where it stood a frame ago as well, since a finger
/// that goes down lands a frame later, and what is still sliding into place would have moved from under it.
void UntilTappable(Driver& driver, Arguments& arguments) {
    const Interface::Query query = ReadQuery(arguments);
    std::optional<Vector2> before;
    driver.WaitUntil(
        [&] {
            const std::optional<Vector2> now = Interface::FindTapPoint(query);
            const bool settled = now && before && EventSystem::PressTarget(*before) == EventSystem::PressTarget(*now);
            before = now;
            return settled;
        },
        arguments.NumberOr(Driver::usualPatience), query.text);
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
    {"until tappable", UntilTappable},
});

const bool addedFields = AddStatusFields({
    {"visible", [] { return NamesOf(Interface::Visible(), true); }},
    {"tappable", [] { return NamesOf(Interface::Tappable(), false); }},
});

}  // namespace
}  // namespace Drive
