#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace Engine::Agents {

/// What an agent sees at one decision, as a flat list of floats in the order it adds them.
class ObservationSensor {
public:
    void Clear() { values.clear(); }
    void AddFloat(float value) { values.push_back(value); }
    void AddBool(bool value) { values.push_back(value ? 1.0f : 0.0f); }
    void AddVector3(const Vector3& value) { values.insert(values.end(), {value.x, value.y, value.z}); }
    /// x, y, z, w.
    void AddRotation(const Quaternion& value) { values.insert(values.end(), {value.x, value.y, value.z, value.w}); }
    void AddList(std::span<const float> list) { values.insert(values.end(), list.begin(), list.end()); }

    [[nodiscard]] std::span<const float> Values() const { return values; }

private:
    std::vector<float> values;
};

/// The continuous actions of one decision.
struct ActionBuffer {
    std::vector<float> continuous;
};

}  // namespace Engine::Agents
