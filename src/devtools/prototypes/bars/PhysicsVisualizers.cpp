/*
 * Draws physics values as canvas bars and a parametric curve as a line. Callers reach the two
 * visualizers through static methods that forward to the instance registered in Start, and do
 * nothing while there is none. ForceVisualizer keeps a sliding list of forces, one for each
 * VisualForce bar found under its parent, and hands them out by index on each redraw.
 * SpeedVisualizer stores three speeds and derives widths, labels and colour from them.
 */
#include "devtools/prototypes/bars/PhysicsVisualizers.h"

#include <cmath>
#include <numbers>

#include "engine/core/Format.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/ComponentType.h"
#include "foundation/math/ColorUtils.h"

REGISTER_COMPONENT(VisualForce);
REGISTER_COMPONENT(ForceVisualizer);
REGISTER_COMPONENT(SpeedVisualizer);
REGISTER_COMPONENT(Draw3DParametricEquations);

namespace {

constexpr Color groundColor{1, 235.0f / 255, 4.0f / 255, 1};
constexpr Color airColor{0, 1, 1, 1};

void SetWidth(Engine::Image& image, float width) {
    Engine::RectTransform& rect = image.GetRectTransform();
    // Only the width changes; the height set in the layout is read back and kept.
    rect.SetSizeDelta({width, rect.SizeDelta().y});
}

}  // namespace

void VisualForce::Describe(Engine::Fields& fields) {
    fields("imageForce", imageForce)("imageMaxForce", imageMaxForce);
}

void VisualForce::Set(const Vector3& force, float maxMagnitude, int type) {
    if (!imageForce || !imageMaxForce) return;
    // A type that is neither ground nor air leaves both colours as they were, while the widths
    // below are still updated.
    if (type == static_cast<int>(ForceVisualizer::ForceType::ground) ||
        type == static_cast<int>(ForceVisualizer::ForceType::air)) {
        const Color color = type == static_cast<int>(ForceVisualizer::ForceType::ground) ? groundColor : airColor;
        imageForce->color = color;
        imageMaxForce->color = TelvaneX::ColorUtils::SetAlpha(color, 0.5f);
    }
    // One unit of force is one unit of width, for the force and its maximum alike. A force of (3,
    // 4, 0) gives a bar 5 wide; its direction is not shown.
    SetWidth(*imageForce, glm::length(force));
    SetWidth(*imageMaxForce, maxMagnitude);
}

void VisualForce::Show(bool state) {
    if (imageForce) imageForce->SetEnabled(state);
}

void ForceVisualizer::Describe(Engine::Fields& fields) {
    fields("visualForcesParent", visualForcesParent);
}

void ForceVisualizer::Start() {
    instance = *this;
    forces.clear();
    visualForces.clear();
    if (visualForcesParent) {
        for (Engine::Transform* child : visualForcesParent->GetTransform().Children()) {
            if (const auto bar = child->Object().GetComponent<VisualForce>()) {
                visualForces.push_back(bar);
                // Each bar starts with a zero force, so the list is full from the outset and every
                // later force pushes out the oldest.
                forces.emplace_back(Vector3{0}, 1.0f, ForceType::air);
            }
        }
    }
    Redraw();
}

void ForceVisualizer::Add(const Vector3& force, float maxMagnitude, ForceType type) {
    if (instance) instance->AddForce(force, maxMagnitude, type);
}

void ForceVisualizer::SetActive(bool state) {
    if (instance) instance->Object().SetActive(state);
}

void ForceVisualizer::AddForce(const Vector3& force, float maxMagnitude, ForceType type) {
    forces.emplace_back(force, maxMagnitude, type);
    // The newest force is at the end, hence on the last bar, and the others move down by one. With
    // three bars, a fourth force removes the first. Without bars the new force is removed at once
    // and the list stays empty.
    if (forces.size() > visualForces.size()) forces.erase(forces.begin());
    Redraw();
}

void ForceVisualizer::Redraw() {
    for (std::size_t i = 0; i < visualForces.size(); ++i) {
        if (!visualForces[i]) continue;
        const bool shown = i < forces.size();
        visualForces[i]->Show(shown);
        if (shown) visualForces[i]->Set(forces[i].force, forces[i].maxMagnitude, static_cast<int>(forces[i].type));
    }
}

void SpeedVisualizer::Describe(Engine::Fields& fields) {
    fields("imageSpeed", imageSpeed)("imageSpeedMax", imageSpeedMax)("imageSpeedLimit", imageSpeedLimit)(
        "labelSpeed", labelSpeed)("labelSpeedLimit", labelSpeedLimit)("colorSpeedFrom", colorSpeedFrom)(
        "colorSpeedTo", colorSpeedTo)("colorSpeedMax", colorSpeedMax)("colorSpeedLimit", colorSpeedLimit)(
        "speed", speed)("speedMax", speedMax)("speedLimit", speedLimit)("maxSize", maxSize);
}

void SpeedVisualizer::Start() {
    instance = *this;
    Redraw();
}

void SpeedVisualizer::Set(float newSpeed, float newSpeedMax, float newSpeedLimit) {
    if (!instance) return;
    instance->speed = newSpeed;
    instance->speedMax = newSpeedMax;
    instance->speedLimit = newSpeedLimit;
    instance->Redraw();
}

void SpeedVisualizer::SetActive(bool state) {
    if (instance) instance->Object().SetActive(state);
}

void SpeedVisualizer::Redraw() {
    // The limit corresponds to the full maxSize, so it must not be zero. With the defaults, speed
    // 1 gives 1 / 30 * 300 = 10 and the maximum 10 gives 100. Nothing is clamped: a speed above
    // the limit makes a bar wider than maxSize.
    if (imageSpeed) SetWidth(*imageSpeed, speed / speedLimit * maxSize);
    if (imageSpeedMax) {
        SetWidth(*imageSpeedMax, speedMax / speedLimit * maxSize);
        imageSpeedMax->color = colorSpeedMax;
    }
    if (labelSpeed) labelSpeed->SetText(fmt::format("{:.2f} / {:.2f}", speed, speedMax));
    if (labelSpeedLimit) labelSpeedLimit->SetText(fmt::format("limit: {:.2f}", speedLimit));
    if (!imageSpeed) return;
    // Below the maximum the colour blends with the speed, so 5 of 10 lies halfway between the two
    // ends. A speed equal to the maximum already takes the maximum's colour, and one equal to the
    // limit takes the limit's.
    if (speed < speedMax) {
        imageSpeed->color = Math::Lerp(colorSpeedFrom, colorSpeedTo, std::clamp(speed / speedMax, 0.0f, 1.0f));
    } else if (speed < speedLimit) {
        imageSpeed->color = colorSpeedMax;
    } else {
        imageSpeed->color = colorSpeedLimit;
    }
}

void Draw3DParametricEquations::Start() {
    auto& line = Object().GetOrAddComponent<Engine::LineRenderer>();
    line.startWidth = line.endWidth = 0.1f;
    line.points.clear();
    for (int i = 0; i < 50; ++i) {
        // Dividing by 49 and not 50 makes the last point fall on a full quarter turn, so the curve
        // reaches its end.
        const float angle = static_cast<float>(i) / 49.0f * std::numbers::pi_v<float> / 2;
        // The second coordinate is twice the first at every point, so the curve lies in one plane.
        line.points.emplace_back(5 - 5 * std::cos(angle), 10 - 10 * std::cos(angle), 10 * std::sin(angle));
    }
}

float Draw3DParametricEquations::Ease1(float t) {
    // Quadratic ease in and out for t from 0 to 1. Both halves give 0.5 at t = 0.5, so there is no
    // jump; 0.25 gives 0.125 and 0.75 gives 0.875.
    return t < 0.5f ? 2 * t * t : (4 - 2 * t) * t - 1;
}

float Draw3DParametricEquations::Ease2(float t) {
    // The same shape with fifth powers, flatter at the ends: 0.25 gives about 0.016. In the second
    // half t - 1 is negative, which pow accepts because the exponent is a whole number.
    return t < 0.5f ? 16 * std::pow(t, 5.0f) : 16 * std::pow(t - 1, 5.0f) + 1;
}
