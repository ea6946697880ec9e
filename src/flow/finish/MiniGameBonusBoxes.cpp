#include "flow/finish/MiniGameBonusBoxes.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "ui/UIPublicEvents.h"

namespace Vessa {

REGISTER_COMPONENT(MiniGameBonusBoxes);

namespace {
const Color boxNormal{0.55f, 0.58f, 0.7f, 1.0f};
const Color boxLit = Color::white;
}  // namespace

int MiniGameBonusBoxes::BoxIndexAt(float value) {
    return boxCount - 1 - Math::RoundToInt(2.0f * (std::clamp(value, -1.0f, 1.0f) + 1.0f));
}

void MiniGameBonusBoxes::Describe(Engine::Fields& fields) {
    fields("boxes", boxes)("multipliers", multipliers)("ball", ball)("angle", angle)("circRadius", circRadius);
    fields("ballY", ballY)("ballDrop", ballDrop);
}

void MiniGameBonusBoxes::Show(bool instant) {
    UIItem::Show(instant);
    StopAni();
    ball->GetTransform().SetLocalScale(Math::one);
    SetHorizontalMoveValue(-1.0f);
    ani.Start(*this)
        .Value(-1.0f, 1.0f, swingSeconds, Engine::Ease::InOutQuad, [this](float v) { SetHorizontalMoveValue(v); })
        .Value(1.0f, -1.0f, swingSeconds, Engine::Ease::InOutQuad, [this](float v) { SetHorizontalMoveValue(v); })
        .Loop();
}

void MiniGameBonusBoxes::Hide(bool instant) {
    StopAni();
    UIItem::Hide(instant);
}

void MiniGameBonusBoxes::SetHorizontalMoveValue(float value) {
    currValue = value;
    const float radians = glm::radians(angle * value);
    const float t = 2.0f * std::abs(value);
    // Lowest over the middle of a box, where |v| is a multiple of a half, and highest between two.
    const float lift = ballDrop * (1.0f - 2.0f * std::abs(t - std::floor(t) - 0.5f));
    // Seen from the front, the arc runs straight across the row, and the ball hops from box to box.
    ball->SetAnchoredPosition({circRadius * std::sin(radians), ballY + lift});
    Highlight(BoxIndexAt(value));
}

void MiniGameBonusBoxes::Highlight(int index) {
    if (index == highlighted || index < 0 || index >= static_cast<int>(boxes.size())) return;
    highlighted = index;
    for (std::size_t i = 0; i < boxes.size(); ++i) boxes[i]->color = static_cast<int>(i) == index ? boxLit : boxNormal;
    if (static_cast<std::size_t>(index) < multipliers.size()) multiplier = multipliers[static_cast<std::size_t>(index)];
}

void MiniGameBonusBoxes::StopAni() {
    ani.Kill();
    for (const auto& box : boxes) {
        box->GetTransform().SetLocalScale(Math::one);
    }
}

void MiniGameBonusBoxes::Stop() {
    StopAni();
    const auto index = static_cast<std::size_t>(std::clamp(BoxIndexAt(currValue), 0, boxCount - 1));
    if (index >= boxes.size()) return;
    Engine::RectTransform& box = *boxes[index]->GetComponent<Engine::RectTransform>();
    const Vector2 from = ball->AnchoredPosition();
    // The boxes and the ball share a parent: up above the box, then down into it.
    const Vector2 above2{box.AnchoredPosition().x, box.AnchoredPosition().y + 360.0f};
    const Vector2 inside{above2.x, box.AnchoredPosition().y + 40.0f};
    Engine::Transform& ballTransform = ball->GetTransform();
    ani.Start(*this)
        .Value(0.0f, 1.0f, 0.3f, Engine::Ease::OutSine,
               [this, from, above2](float v) { ball->SetAnchoredPosition(Math::Lerp(from, above2, v)); })
        .Value(0.0f, 1.0f, 0.3f, Engine::Ease::InSine,
               [this, above2, inside, &ballTransform](float v) {
                   ball->SetAnchoredPosition(Math::Lerp(above2, inside, v));
                   if (v > 0.7f) ballTransform.SetLocalScale(Vector3(1.0f - (v - 0.7f) / 0.3f));
               })
        .At(0.4f)
        .Scale(box, 1.15f, 0.4f, Engine::Ease::OutQuad)
        .Call([] { UIPublicEvents::FireOnMiniGameFinish(); });
}

}  // namespace Vessa
