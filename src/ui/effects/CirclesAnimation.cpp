/*
 * Builds one tween sequence in which switching, fading, filling and turning of the circles overlap
 * on a shared timeline. Reset puts the circles into their starting look, on waking and before each
 * run. Play then places every step at a share of the duration, so changing the duration stretches
 * the whole burst evenly.
 */
#include "ui/effects/CirclesAnimation.h"

#include "engine/canvas/Image.h"

namespace {

using Engine::Ease;
using Setter = void (*)(Engine::Image&, float);

constexpr float innerAlpha = 0.4f;

void Alpha(Engine::Image& image, float alpha) {
    image.SetAlpha(alpha);
}

void Fill(Engine::Image& image, float amount) {
    image.fillAmount = amount;
}

void Turn(Engine::Image& image, float degrees) {
    image.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, degrees});
}

}  // namespace

REGISTER_COMPONENT(CirclesAnimation);

void CirclesAnimation::Describe(Engine::Fields& fields) {
    fields("circleOutterSlim0", circles[OutterSlim0])("circleOutterBig", circles[OutterBig]);
    fields("circleOutterSlim1", circles[OutterSlim1])("circleInner", circles[Inner]);
    fields("circleInnerBig1", circles[InnerBig1])("circleInnerBig2", circles[InnerBig2]);
    fields("circleInnerBig3", circles[InnerBig3])("circleInnerBig4", circles[InnerBig4]);
    fields("duration", duration);
}

void CirclesAnimation::Play() {
    if (sequence.IsPlaying()) return;
    // Must come before the steps are added: the last run left circles faded and turned.
    Reset();
    sequence.Start(*this);
    AddFlippingRing();

    // Times are shares of the duration. A circle is switched on at the first of its times, off at the next, and so on.
    const auto flicker = [this](Circle circle, std::initializer_list<float> times) {
        // Each list below has an even number of times, so every circle ends switched off.
        for (bool on = true; const float time : times) {
            sequence.At(time * duration).Call([this, circle, on] { circles[circle]->Object().SetActive(on); });
            on = !on;
        }
    };
    const auto animate = [this](Circle circle, Setter set, float from, float to, float at, float length, Ease ease) {
        // With a duration of 2 s, a start of 0.85 and a length of 0.1 mean 1.7 s and 0.2 s.
        sequence.At(at * duration).Value(from, to, length * duration, ease, [this, circle, set](float value) {
            set(*circles[circle], value);
        });
    };

    flicker(OutterSlim0, {0.0f, 0.99f});
    // Starts as the flipping ring finishes refilling, at 0.5 + 0.35 = 0.85.
    animate(OutterSlim0, Alpha, 1.0f, 0.0f, 0.85f, 0.1f, Ease::OutQuad);

    flicker(OutterBig, {0.0f, 0.45f, 0.5f, 0.55f});
    animate(OutterBig, Alpha, 0.0f, 0.5f, 0.2f, 0.2f, Ease::OutQuad);

    flicker(OutterSlim1, {0.15f, 0.99f});
    // Each turn begins at the angle where the last one ended, so the ring rests between them
    // without a jump.
    animate(OutterSlim1, Turn, -270.0f, -540.0f, 0.15f, 0.2f, Ease::Linear);
    animate(OutterSlim1, Turn, -540.0f, -720.0f, 0.5f, 0.2f, Ease::Linear);
    animate(OutterSlim1, Turn, -720.0f, -810.0f, 0.8f, 0.2f, Ease::Linear);

    flicker(InnerBig1, {0.05f, 0.1f, 0.12f, 0.14f, 0.16f, 0.18f, 0.2f, 0.85f});
    // The fill grows until 0.55 and shrinks until 0.85, when the circle goes off. The second pair
    // of steps takes over at the values 0.2 and 70 reached by the first.
    animate(InnerBig1, Fill, 0.0f, 0.2f, 0.05f, 0.5f, Ease::OutSine);
    animate(InnerBig1, Turn, 90.0f, 70.0f, 0.25f, 0.3f, Ease::OutSine);
    animate(InnerBig1, Fill, 0.2f, 0.0f, 0.55f, 0.3f, Ease::InQuad);
    animate(InnerBig1, Turn, 70.0f, 40.0f, 0.55f, 0.3f, Ease::InQuad);

    flicker(InnerBig2, {0.25f, 0.55f});
    animate(InnerBig2, Turn, 0.0f, -90.0f, 0.25f, 0.3f, Ease::OutQuad);

    // This pair comes on at 0.55, just as InnerBig2 goes off.
    for (const Circle circle : {InnerBig3, InnerBig4}) {
        flicker(circle, {0.55f, 0.85f});
        animate(circle, Fill, 0.125f, 0.0f, 0.55f, 0.3f, Ease::InSine);
    }

    flicker(Inner, {0.1f, 0.35f, 0.38f, 0.41f, 0.44f, 0.47f, 0.5f, 0.9f});
    animate(Inner, Turn, 0.0f, 90.0f, 0.05f, 0.3f, Ease::Linear);
    animate(Inner, Turn, 90.0f, 270.0f, 0.5f, 0.4f, Ease::Linear);
    // The fade ends at 0.9, together with the turn and the last switch-off.
    animate(Inner, Alpha, innerAlpha, 0.0f, 0.5f, 0.4f, Ease::InSine);
}

void CirclesAnimation::Reset() {
    for (const auto& circle : circles) circle->Object().SetActive(false);
    Alpha(*circles[OutterSlim0], 1.0f);
    // This circle is on from the start but its fade begins only at 0.2; the 0.5 left by an earlier
    // run would show until then.
    Alpha(*circles[OutterBig], 0.0f);
    Alpha(*circles[Inner], innerAlpha);
    // InnerBig1 comes on at 0.05 and starts to turn at 0.25, so the angle between those times is
    // set here.
    Turn(*circles[InnerBig1], 90.0f);
}

/// It empties while mirrored, then fills again the right way round.
void CirclesAnimation::AddFlippingRing() {
    for (const float side : {-1.0f, 1.0f}) {
        const float start = side < 0.0f ? 1.0f : 0.0f;
        // The mirrored half starts at 0 and empties by 0.35; the other starts at 0.5. The angle
        // follows the fill, from -180 to 0 and then from 0 to 180.
        sequence.At((1.0f - start) * 0.5f * duration)
            .Value(start, 1.0f - start, 0.35f * duration, Ease::Linear, [this, side](float fill) {
                Engine::Image& ring = *circles[OutterSlim0];
                ring.GetTransform().SetLocalScale({1.0f, side, 1.0f});
                Fill(ring, fill);
                Turn(ring, side * fill * 180.0f);
            });
    }
}
