/*
 * Lets a coin split into a pair and fly off as a stack when it is collected. The second coin is a
 * copy of the first, made at the first doubling and afterwards hidden and shown again. The
 * doubling tween moves the coins inside the container, apart from the base class's flight, which
 * moves the container itself; StopTweens ends both.
 */
#include "gameplay/pickups/CollectableCoin.h"

#include "engine/render/Renderer.h"
#include "gameplay/environment/themes/LevelTheme.h"

namespace Vessa {
namespace {

constexpr float jumpSeconds = 0.4f;
constexpr float landSeconds = 0.2f;
constexpr float stackSeconds = 0.333f;

}  // namespace

REGISTER_COMPONENT(CollectableCoin);

void CollectableCoin::Describe(Engine::Fields& fields) {
    Collectable::Describe(fields);
    fields("firstCoin", firstCoin)("upOffsetY", upOffsetY)("upOffsetX", upOffsetX)("offsetX", offsetX);
}

void CollectableCoin::SetMaterials(const MaterialSet::Materials& materials) {
    // Both coins of a pair, so that a world that changes after the coins doubled shows no pair of two colours.
    for (const Engine::Transform* coin : {firstCoin, secondCoin}) {
        if (coin) coin->Object().GetComponent<Engine::Renderer>()->SetSharedMaterials(materials);
    }
}

void CollectableCoin::OnLevelThemeChanged(const LevelTheme& theme) {
    if (theme.coin) SetMaterials(theme.coin->Slots());
}

void CollectableCoin::OnLevelReset() {
    Reset();
    MakeSingle();
}

void CollectableCoin::OnUpdate() {
    // The container's own spin rests while the doubling tween turns the coins.
    if (!doubling.IsPlaying()) Collectable::OnUpdate();
}

void CollectableCoin::StopTweens() {
    Collectable::StopTweens();
    StopTweenDouble();
}

void CollectableCoin::StopTweenDouble() {
    doubling.Kill();
}

void CollectableCoin::TurnCoins(float degrees) {
    for (Engine::Transform* coin : {firstCoin, secondCoin}) {
        // The 90° tip lays the coin over, and the inner rotation then turns it about its own
        // vertical axis.
        if (coin) coin->SetLocalRotation(Math::Euler(90.0f, 0.0f, 0.0f) * Math::Euler(0.0f, degrees, 0.0f));
    }
}

void CollectableCoin::MakeDouble() {
    using enum Engine::Ease;
    if (IsCollected()) return;
    if (!secondCoin) {
        secondCoin = Engine::Instantiate(firstCoin->Object(), firstCoin->Parent()).GetTransform();
        secondCoin->Object().SetName("Coin_Flat2");
    }
    secondCoin->Object().SetActive(true);
    isDouble = true;
    // Ends an earlier doubling too, so a repeated call starts the jump afresh.
    StopTweens();

    doubling.Start(*this).Value(0.0f, 360.0f, jumpSeconds + landSeconds, InOutQuad,
                                [this](float degrees) { TurnCoins(degrees); });
    // The container's forward axis points up, so the height goes into z. The coins rise to 1.666
    // at 0.4 either side, then drop to 0.2 either side.
    for (const auto& [coin, side] : {std::pair{firstCoin, -1.0f}, {secondCoin, 1.0f}}) {
        doubling.At(0.0f).Move(coin, {0.0f, side * upOffsetX, upOffsetY}, jumpSeconds, OutCubic).From(Math::zero);
        doubling.At(jumpSeconds).Move(coin, {0.0f, side * offsetX, 0.0f}, landSeconds, InQuad);
    }
}

void CollectableCoin::DoCollectAnimation() {
    Collectable::DoCollectAnimation();
    // A coin taken in mid-jump drops the rest of the doubling, which would pull against the
    // stacking below.
    StopTweenDouble();
    if (!isDouble) return;
    // The pair closes into a stack while it flies.
    TurnCoins(0.0f);
    // Both moves start from the landed places, 0.2 either side, even if the jump was cut short.
    doubling.Start(*this).Move(firstCoin, Math::zero, stackSeconds).From(Math::down * offsetX);
    doubling.Join().Move(secondCoin, Math::forward, stackSeconds).From(Math::up * offsetX);
}

// Also runs when the level is destroyed. The copy is kept but hidden, so the next doubling needn't
// make another.
void CollectableCoin::MakeSingle() {
    StopTweenDouble();
    isDouble = false;
    TurnCoins(0.0f);
    firstCoin->SetLocalPosition(Math::zero);
    if (!secondCoin) return;
    secondCoin->SetLocalPosition(Math::zero);
    secondCoin->Object().SetActive(false);
}

}  // namespace Vessa
