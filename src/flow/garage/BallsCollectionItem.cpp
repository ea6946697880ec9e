/*
 * Dresses a tile from the ball and the state it is handed, and turns a tap on it into the event
 * that all tiles share. The tile remembers only its model, which SetDetails stores and the click
 * handler reads.
 */
#include "flow/garage/BallsCollectionItem.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/controls/Button.h"
#include "foundation/math/ColorUtils.h"

namespace Vessa {
namespace {

constexpr float pressedScale = 0.9f;

}  // namespace

REGISTER_COMPONENT(BallsCollectionItem);

void BallsCollectionItem::Describe(Engine::Fields& fields) {
    fields("button", button)("imageBackground", imageBackground)("imageBall", imageBall);
    fields("imageNotification", imageNotification)("imageLocked", imageLocked)("sphereModel", sphereModel);
}

void BallsCollectionItem::Awake() {
    // The model is read at the click, not captured here, so a tile that is filled again reports
    // its new ball.
    if (button) button->onClick.Add(*this, [this] { OnSelect(sphereModel); });
}

void BallsCollectionItem::OnPointerDown(const Engine::PointerEvent& /*event*/) {
    GetTransform().SetLocalScale(pressedScale);
}

void BallsCollectionItem::OnPointerUp(const Engine::PointerEvent& /*event*/) {
    GetTransform().SetLocalScale(1.0f);
}

void BallsCollectionItem::SetDetails(VessaSphereModels model, Engine::Asset<Engine::Sprite> sprite, bool isUnlocked,
                                     bool showNotification) {
    using TelvaneX::ColorUtils::FromHex;
    sphereModel = model;
    // Undoes the shrink of OnPointerDown, should the tile be filled again while it is pressed.
    GetTransform().SetLocalScale(1.0f);
    if (imageBall) {
        imageBall->sprite = std::move(sprite);
        imageBall->color = isUnlocked ? Color::white : FromHex("AAAAAADD");
    }
    if (imageBackground) imageBackground->color = FromHex(isUnlocked ? "FFFFFF88" : "00000088");
    // The mark wins over the lock: a ball that is not owned but marked shows only the mark.
    if (imageLocked) imageLocked->Object().SetActive(!isUnlocked && !showNotification);
    if (imageNotification) imageNotification->Object().SetActive(showNotification);
}

}  // namespace Vessa
