#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace Vessa {

/// A control of the settings panel that holds one number.
class IField {
public:
    virtual ~IField() = default;
    virtual float GetValue() = 0;
    virtual void SetValue(float amount) = 0;
};

/// A named slider beside a field in which the number can be typed: a typed text that is no number counts as 0, and
/// the number is kept within the slider's range.
class LabeledSliderInput final : public Engine::Component, public IField {
public:
    void Describe(Engine::Fields& fields) override;

    float GetValue() override { return value; }
    void SetValue(float amount) override;
    void OnSliderValueChanged(float changed);
    void OnInputFieldEndEdit(const std::string& text);
    /// One row of the panel that is being drawn: the label, the slider and the field.
    void Draw();

    [[nodiscard]] float SliderValue() const { return sliderValue; }
    [[nodiscard]] const std::string& FieldText() const { return fieldText; }

    std::string labelName;
    float minValue = 0;
    float maxValue = 1;
    bool useWholeNumbers = false;
    float value = 0;

private:
    void Awake() override;
    [[nodiscard]] float OnSlider(float amount) const;

    float sliderValue = 0;
    std::string fieldText;
};

/// A closed list of entries whose number is the index of the one chosen.
class DropdownField final : public Engine::Component, public IField {
public:
    void Describe(Engine::Fields& fields) override;

    float GetValue() override { return static_cast<float>(index); }
    /// Chooses the entry of the whole part of the amount.
    void SetValue(float amount) override { index = static_cast<int>(amount); }
    void Draw();

    std::vector<std::string> options;

private:
    int index = 0;
};

/// The ball's tuning panel: six children named after the values, each with a field.
class SettingsHolder final : public Engine::Component {
public:
    static constexpr std::string_view TOP_SPEED = "TopSpeed";
    static constexpr std::string_view ACCELERATION = "Acceleration";
    static constexpr std::string_view GRIP = "Grip";
    static constexpr std::string_view JUMP_POWER = "JumpPower";
    static constexpr std::string_view BOUNCINESS = "Bounciness";
    static constexpr std::string_view MAGNET_POWER = "MagnetPower";
    static constexpr std::array names{TOP_SPEED, ACCELERATION, GRIP, JUMP_POWER, BOUNCINESS, MAGNET_POWER};

    /// A name without a child, or a child without a field, is let be.
    void setFieldValue(std::string_view name, float value);
    /// -1 for a name without a field.
    [[nodiscard]] float getFieldValue(std::string_view name) const;

    /// The fields show the kept values.
    void LoadSettings();
    /// The kept values become the fields', and are stored.
    void SaveSettings();
    void ReturnToDefaults();
    void LoadPresets(int version);
    /// The six fields' rows, in the panel that is being drawn.
    void Draw();

private:
    void Start() override;
    [[nodiscard]] IField* Field(std::string_view name) const;
};

}  // namespace Vessa
