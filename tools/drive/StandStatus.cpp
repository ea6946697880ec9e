// Status fields of the stands of game-mode cards on campaign levels and of the carousel that a stand opens, and
// `turn-carousel MODE [S]`, which drags the carousel round with a finger until that mode's card is in front.

#include "Commands.h"
#include "Driver.h"
#include "RunningGame.h"
#include "Status.h"
#include "engine/core/Enum.h"
#include "engine/core/Time.h"
#include "engine/device/Screen.h"
#include "flow/gamemodes/PickGameCarousel.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/UI.h"
#include "gameplay/ball/Gameplay.h"
#include "gameplay/ball/PhysicalSphere.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/LevelManager.h"

namespace Drive {
namespace {

using Engine::Json;

/// A third of the screen's width, right to left, across the middle of the card in front: the ring turns by about a
/// card, and settles on the next.
constexpr Vector2 strokeFrom{0.66f, 0.58f};
constexpr Vector2 strokeTo{0.4f, 0.58f};
constexpr float strokeSeconds = 0.3f;
constexpr float settlePatience = 3.0f;  // s

const Vessa::PickGameCarousel* Carousel() {
    const Vessa::SharedData* const shared = FindShared();
    return shared && shared->ui ? shared->ui->pickGameCarousel.Get() : nullptr;
}

bool IsCarouselOpen() {
    const Vessa::PickGameCarousel* const carousel = Carousel();
    return carousel && carousel->Object().IsActiveInHierarchy();
}

const bool addedFields = AddStatusFields({
    {"stand",
     []() -> Json {
         const Vessa::SharedData* const shared = FindShared();
         const Engine::Ref<Vessa::Level> level =
             shared && shared->levelManager ? shared->levelManager->CurrentLevel() : nullptr;
         return level && level->HaveActivePickGameCards();
     }},
    // How far the player's ball is from the place of the current level's stand, shown or not; -1 without one.
    {"standDistance",
     []() -> Json {
         const Vessa::SharedData* const shared = FindShared();
         const Engine::Ref<Vessa::Level> level =
             shared && shared->levelManager ? shared->levelManager->CurrentLevel() : nullptr;
         const Engine::Ref<Vessa::Gameplay> gameplay = Vessa::Gameplay::Instance();
         if (!level || !level->hasPickGameCardsLocation || !gameplay || !gameplay->GetPhysicalSphere()) return -1.0f;
         const Vector3 stand = level->TransformOrientedPoint(level->pickGameCardsLocation).position;
         return Math::length(gameplay->GetPhysicalSphere()->GetTransform().Position() - stand);
     }},
    {"carousel",
     []() -> Json {
         if (!IsCarouselOpen()) return "closed";
         return Carousel()->IsMoving() ? "turning" : "settled";
     }},
    {"carouselCard",
     []() -> Json {
         const Vessa::PickGameCarousel* const carousel = Carousel();
         return carousel ? Engine::EnumName(carousel->GetCurrentCard()) : std::string();
     }},
});

void TurnCarousel(Driver& driver, Arguments& arguments) {
    const std::string name = arguments.Word();
    const float seconds = arguments.NumberOr(Driver::usualPatience);
    const auto mode = Engine::ParseEnum<Vessa::GameMode>(name);
    if (!mode || *mode == Vessa::GameMode::none) throw Failure(fmt::format("there is no game mode \"{}\"", name));
    driver.WaitUntil(IsCarouselOpen, seconds, "the carousel");
    const float start = Engine::Time::UnscaledNow();
    const Vector2 screen = Vector2(Engine::Screen::Size());
    const auto settled = [] { return !IsCarouselOpen() || !Carousel()->IsMoving(); };
    while (Carousel()->GetCurrentCard() != *mode) {
        if (Engine::Time::UnscaledNow() - start > seconds)
            throw Failure(fmt::format("the carousel did not come round to {} in {} s", name, seconds));
        driver.WaitUntil(settled, settlePatience, "the carousel to settle");
        if (!IsCarouselOpen()) throw Failure("the carousel closed");
        driver.Drag(strokeFrom * screen, strokeTo * screen, strokeSeconds);
        driver.WaitUntil(settled, settlePatience, "the carousel to settle");
    }
}

const bool addedCommands = AddCommands({{"turn-carousel", TurnCarousel}});

}  // namespace
}  // namespace Drive
