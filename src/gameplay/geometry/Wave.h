#pragma once

// Waves: the displacement of a path along one axis, as its parameter runs from 0 to 1.

namespace Vessa::LevelEditorShared {

enum class WaveType {
    Null = -1,
    Zero,
    Linear,
    Sine,  // Sine to Quint make one hump of height 1 in each period.
    Quad,
    Cubic,
    Quart,
    Quint,
    ArcCos,  // The two coordinates of an S-bend made of two circular arcs.
    ArcSin,
    CircleCos,  // The two coordinates of a circle of diameter 1.
    CircleSin,
};

namespace Wave {

/// `start` and `finish` are phases, in periods; `degrees` is the angle of the arcs and circles.
float GetValue(float t, WaveType waveType, float start, float finish, float degrees);
float GetDerivative(float t, WaveType waveType, float start, float finish, float degrees);

}  // namespace Wave
}  // namespace Vessa::LevelEditorShared
