#pragma once

#include <vector>

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Component.h"

// Instruments for tuning the ball's physics: the last forces as bars against their maxima, the speed against its
// maximum and limit, and a quarter-ellipse drawn in the scene.

/// One bar of a force and one of its maximum, on the same scale.
class VisualForce final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::Image> imageForce;
    Engine::Ref<Engine::Image> imageMaxForce;

    void Set(const Vector3& force, float maxMagnitude, int type);  // type: ForceVisualizer::ForceType
    void Show(bool state);
};

class ForceVisualizer final : public Engine::Component {
public:
    enum class ForceType { ground = 0, air = 1 };
    struct Force {
        Force(const Vector3& force, float maxMagnitude, ForceType type)
            : force(force), maxMagnitude(maxMagnitude), type(type) {}
        Vector3 force;
        float maxMagnitude;
        ForceType type;
    };

    void Describe(Engine::Fields& fields) override;

    static inline Engine::Ref<ForceVisualizer> instance;
    static void Add(const Vector3& force, float maxMagnitude, ForceType type);
    static void SetActive(bool state);
    void AddForce(const Vector3& force, float maxMagnitude, ForceType type);

    Engine::Ref<Engine::SceneObject> visualForcesParent;
    std::vector<Engine::Ref<VisualForce>> visualForces;
    std::vector<Force> forces;

private:
    void Start() override;
    void Redraw();
};

class SpeedVisualizer final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    static inline Engine::Ref<SpeedVisualizer> instance;
    static void Set(float speed, float speedMax, float speedLimit);
    static void SetActive(bool state);
    void Redraw();

    Engine::Ref<Engine::Image> imageSpeed, imageSpeedMax, imageSpeedLimit;
    Engine::Ref<Engine::Text> labelSpeed, labelSpeedLimit;
    Color colorSpeedFrom = Color::white;
    Color colorSpeedTo{1, 0, 0, 1};
    Color colorSpeedMax{0, 0, 1, 1};
    Color colorSpeedLimit{1, 235.0f / 255, 4.0f / 255, 1};
    float speed = 1;
    float speedMax = 10;
    float speedLimit = 30;
    float maxSize = 300;

private:
    void Start() override;
};

/// A quarter of an ellipse from (0, 0, 0) to (5, 10, 10), drawn as a line of 50 points.
class Draw3DParametricEquations final : public Engine::Component {
public:
    static float Ease1(float t);
    static float Ease2(float t);

private:
    void Start() override;
};
