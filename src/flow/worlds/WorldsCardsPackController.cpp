/*
 * Animates a card pack: an idle sway, then a tear that throws off the top, sinks the body and fans
 * out the cards. SetPlayIdle, GoToUnpack and GoToStatic all work on the one motion tween, so the
 * pack is in one of these phases at a time.
 */
#include "flow/worlds/WorldsCardsPackController.h"

#include "engine/scene/SceneObject.h"
#include "foundation/resources/ResourceHandler.h"

namespace Vessa {

REGISTER_COMPONENT(WorldsCardsPackController);

namespace {

constexpr float swayDegrees = 6.0f;
constexpr float swaySeconds = 1.2f;
constexpr float tearSeconds = 0.35f;
constexpr Vector3 topFlight{1.6f, 1.4f, 0.0f};  // where the torn strip is thrown, from its place
constexpr float topSpinDegrees = 200.0f;
constexpr float bodySink = -1.1f;
constexpr float bodySinkSeconds = 0.6f;
constexpr float cardRiseSeconds = 0.5f;
constexpr float cardsFanSpacing = 0.06f;  // s between the cards
// The cards fan out above the opened pack, in the pack's space.
constexpr std::array fanTurns{12.0f, 4.0f, -4.0f, -12.0f};  // degrees about z, past the slot's own quarter turn
constexpr float slotTurn = 90.0f;
// Each card lies 0.02 nearer in z than the one before, so overlapping cards do not share a plane.
constexpr std::array<Vector3, 4> fanned{Vector3{-0.42f, 0.45f, -0.02f}, Vector3{-0.14f, 0.55f, -0.04f},
                                        Vector3{0.14f, 0.55f, -0.06f}, Vector3{0.42f, 0.45f, -0.08f}};

}  // namespace

void WorldsCardsPackController::Describe(Engine::Fields& fields) {
    fields("cardsContainers", cardsContainers)("cardsDummies", cardsDummies)("packBody", packBody)("packTop", packTop);
}

// The sway runs between 174 and 186 degrees about y, 1.2 s each way. The pack is set to one end
// first so that the yoyo swings evenly about 180.
void WorldsCardsPackController::SetPlayIdle(bool state) {
    motion.Kill();
    if (!state) return;
    GetTransform().SetLocalRotation(Math::Euler(0.0f, 180.0f - swayDegrees, 0.0f));
    motion.Start(*this)
        .Rotate(*this, Vector3{0.0f, 180.0f + swayDegrees, 0.0f}, swaySeconds, Engine::Ease::InOutSine)
        .Yoyo();
}

void WorldsCardsPackController::GoToUnpack() {
    motion.Start(*this).Rotate(*this, Vector3{0.0f, 180.0f, 0.0f}, tearSeconds, Engine::Ease::OutQuad);
    if (packTop) {
        motion.Join()
            .Move(packTop, packTop->LocalPosition() + topFlight, tearSeconds * 2.0f, Engine::Ease::OutQuad)
            .Join()
            .Rotate(packTop, Vector3{0.0f, 0.0f, topSpinDegrees}, tearSeconds * 2.0f)
            .Relative();
    }
    if (packBody) {
        motion.At(tearSeconds).Move(packBody, Vector3{0.0f, bodySink, 0.0f}, bodySinkSeconds, Engine::Ease::InBack);
    }
    // Cards start at 0.35, 0.41, 0.47 and 0.53 s, so the last arrives at 1.03 s, turned to 102,
    // 94, 86 and 78 degrees. An empty slot keeps its time and pose, and containers past the fourth
    // are not moved.
    for (std::size_t i = 0; i < cardsContainers.size() && i < fanned.size(); ++i) {
        if (!cardsContainers[i]) continue;
        motion.At(tearSeconds + cardsFanSpacing * static_cast<float>(i))
            .Move(cardsContainers[i], fanned[i], cardRiseSeconds, Engine::Ease::OutBack)
            .Join()
            .Scale(cardsContainers[i], 1.0f, cardRiseSeconds)
            .Join()
            .Rotate(cardsContainers[i], Vector3{0.0f, 0.0f, slotTurn + fanTurns[i]}, cardRiseSeconds);
    }
    // Body and top are only deactivated, which lets GoToStatic bring them back.
    motion.At(unpackSeconds).Call([this] {
        if (packBody) packBody->Object().SetActive(false);
        if (packTop) packTop->Object().SetActive(false);
    });
}

void WorldsCardsPackController::GoToStatic() {
    // Killed first, so that a pending call from GoToUnpack cannot hide the parts again.
    motion.Kill();
    if (packBody) packBody->Object().SetActive(true);
    if (packTop) packTop->Object().SetActive(true);
}

}  // namespace Vessa

namespace ResourceHandler {

Engine::Ref<Vessa::WorldsCardsPackController> LoadWorldsCardsPackController() {
    return LoadComponent<Vessa::WorldsCardsPackController>("Prefabs/_UI/WorldsCollection/Cards/WorldsCardsPack",
                                                           "WorldsCardsPack");
}

}  // namespace ResourceHandler
