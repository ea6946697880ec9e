#pragma once

#include "engine/scene/Component.h"

/// Switches the graphic of its object on and off, on real time, so that it goes on blinking in a pause.
class Blink : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    explicit Blink(float blinkInterval) : blinkInterval(blinkInterval) {}

private:
    void OnEnable() override { SetShown(true); }
    void Update() override;
    void SetShown(bool shown);

    float blinkInterval;  // s
    float lastBlinkTime = 0.0f;
    bool isShown = true;
};

class BlinkImage final : public Blink {
public:
    BlinkImage() : Blink(0.0f) {}
};

class BlinkText final : public Blink {
public:
    BlinkText() : Blink(0.5f) {}
};
