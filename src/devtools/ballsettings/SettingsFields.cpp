/*
 * Ties the panel's controls to the persistent settings. `SettingsHolder` finds its children by
 * name and moves numbers through `IField`: loading fills the controls, saving reads them back and
 * stores them. A slider control holds its number three times, as the value, the slider's position
 * and the text, and each way of changing it brings the others into line.
 */
#include "devtools/ballsettings/SettingsFields.h"

#include <cmath>

#include "devtools/ballsettings/PersistentSettings.h"
#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Math.h"
#include "engine/gui/Gui.h"
#include "engine/scene/SceneObject.h"

namespace Vessa {

REGISTER_COMPONENT(LabeledSliderInput);
REGISTER_COMPONENT(DropdownField);
REGISTER_COMPONENT(SettingsHolder);

namespace {

std::string AsText(float value) {
    return fmt::format("{}", value);
}

}  // namespace

void LabeledSliderInput::Describe(Engine::Fields& fields) {
    fields("labelName", labelName)("minValue", minValue)("maxValue", maxValue)("useWholeNumbers", useWholeNumbers);
    fields("value", value);
}

void LabeledSliderInput::Awake() {
    sliderValue = OnSlider(value);
    fieldText = AsText(value);
}

// With a range of 0 to 10 and whole numbers, 12.4 gives 10 and 3.6 gives 4.
float LabeledSliderInput::OnSlider(float amount) const {
    const float within = Math::Clamp(amount, minValue, maxValue);
    return useWholeNumbers ? std::round(within) : within;
}

// The amount is not clamped here: with a slider that ends at 40, a preset's 50 stays 50 in the
// value and the text, while the slider stands at 40.
void LabeledSliderInput::SetValue(float amount) {
    value = amount;
    fieldText = AsText(value);
    sliderValue = OnSlider(value);
}

void LabeledSliderInput::OnSliderValueChanged(float changed) {
    value = changed;
    fieldText = AsText(changed);
}

void LabeledSliderInput::OnInputFieldEndEdit(const std::string& text) {
    // The 0 for an unreadable text is clamped too, so in a range of 5 to 50 it becomes 5.
    value = Math::Clamp(Engine::ParseNumber<float>(text).value_or(0.0f), minValue, maxValue);
    sliderValue = OnSlider(value);
    fieldText = AsText(value);
}

void LabeledSliderInput::Draw() {
    namespace Gui = Engine::Gui;
    Gui::Row(3, [&] {
        Gui::Label(labelName);
        const float moved = OnSlider(Gui::Slider(sliderValue, minValue, maxValue));
        // The comparison is with the slider's last position, not with `value`. A value outside the
        // range therefore survives being drawn, and is replaced only once the slider is moved.
        if (moved != sliderValue) {
            sliderValue = moved;
            OnSliderValueChanged(moved);
        }
        fieldText = Gui::TextField(fieldText);
        // Typing changes only the text. The number is taken over when the field is let go, so a
        // half-typed number is not clamped or rewritten.
        if (Gui::LastLetGo()) OnInputFieldEndEdit(fieldText);
    });
}

void DropdownField::Describe(Engine::Fields& fields) {
    fields("options", options)("index", index);
}

void DropdownField::Draw() {
    index = Engine::Gui::DropDown(index, options);
}

void SettingsHolder::Start() {
    LoadSettings();
}

// A child with both kinds of control counts as a slider, and `Draw` chooses in the same order. The
// pointer belongs to the component; callers use it at once and do not keep it.
IField* SettingsHolder::Field(std::string_view name) const {
    const Engine::Ref<Engine::Transform> child = GetTransform().Find(name);
    if (!child) return nullptr;
    if (const auto slider = child->Object().GetComponent<LabeledSliderInput>()) return slider.Get();
    if (const auto dropdown = child->Object().GetComponent<DropdownField>()) return dropdown.Get();
    return nullptr;
}

void SettingsHolder::setFieldValue(std::string_view name, float value) {
    if (IField* field = Field(name)) field->SetValue(value);
}

float SettingsHolder::getFieldValue(std::string_view name) const {
    IField* field = Field(name);
    return field ? field->GetValue() : -1.0f;
}

void SettingsHolder::LoadSettings() {
    const PersistentSettings* settings = PersistentSettings::Instance();
    if (!settings) return;
    setFieldValue(TOP_SPEED, settings->topSpeed);
    setFieldValue(ACCELERATION, settings->acceleration);
    setFieldValue(GRIP, settings->grip);
    setFieldValue(JUMP_POWER, settings->jumpPower);
    setFieldValue(BOUNCINESS, settings->bounciness);
    setFieldValue(MAGNET_POWER, settings->magnetPower);
}

// Each name needs a child with a field by now, since the -1 of a missing one would replace the
// kept value.
void SettingsHolder::SaveSettings() {
    PersistentSettings* settings = PersistentSettings::Instance();
    if (!settings) return;
    settings->topSpeed = getFieldValue(TOP_SPEED);
    settings->acceleration = getFieldValue(ACCELERATION);
    settings->grip = getFieldValue(GRIP);
    settings->jumpPower = getFieldValue(JUMP_POWER);
    settings->bounciness = getFieldValue(BOUNCINESS);
    settings->magnetPower = getFieldValue(MAGNET_POWER);
    settings->SaveSettings();
}

void SettingsHolder::ReturnToDefaults() {
    // Preset 0 is also what the first run stores: its top speed is 23.187023, not the 35 that a
    // new instance starts with.
    LoadPresets(0);
}

void SettingsHolder::LoadPresets(int version) {
    // The preset goes into memory first and from there into the controls. The stored values stay
    // as they were until `SaveSettings`.
    if (PersistentSettings* settings = PersistentSettings::Instance()) settings->LoadPresetValues(version);
    LoadSettings();
}

void SettingsHolder::Draw() {
    for (const std::string_view name : names) {
        const Engine::Ref<Engine::Transform> child = GetTransform().Find(name);
        if (!child) continue;
        if (const auto slider = child->Object().GetComponent<LabeledSliderInput>())
            slider->Draw();
        else if (const auto dropdown = child->Object().GetComponent<DropdownField>())
            dropdown->Draw();
    }
}

}  // namespace Vessa
