/*
 * Lays out a pair of collectables per theme in a grid and takes them by a clock. PlaceAll builds
 * the pairs through Place and Ready; Update works out how many half-steps are due and hands them
 * to Take, which starts the flights and counts what the bar has been given. OnGui labels the pairs
 * and offers the button for ShowDoubles, which tears them down through Discard and builds them
 * again with the counters at zero.
 */
#include "devtools/SeasonThemesShowcase.h"

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Screen.h"
#include "engine/gui/Gui.h"
#include "engine/render/Camera.h"
#include "foundation/resources/ResourceHandler.h"
#include "gameplay/pickups/season/SeasonThemesHolidays.h"
#include "progress/seasons/SeasonDetails.h"
#include "ui/season/UISeasonIngameContainer.h"

namespace Vessa {

REGISTER_COMPONENT(SeasonThemesShowcase);

namespace {
// Item and pack stand 2.3 m apart. At a spacing of 4 m the next pair's item is at 2.9 m, which
// leaves 1.7 m after this pack.
constexpr Vector3 itemOffset{-1.1f, 0.0f, 0.0f};  // m from a pair's middle
constexpr Vector3 packOffset{1.2f, 0.0f, 0.0f};
constexpr Vector3 labelOffset{0.0f, 0.0f, -1.8f};  // m from a pair's middle, before it

// A template, because it sets the same members on both the item and the pack. It hands over the
// cameras and the bar, so it comes before Take starts a flight.
template <class Part>
void Ready(Part& part, Engine::Transform& parent, const Vector3& at, const Engine::Ref<Engine::Camera>& overlay,
           const Engine::Ref<Engine::Camera>& uiCamera, const Engine::Ref<UISeasonIngameContainer>& bar) {
    Engine::Transform& placed = part.GetTransform();
    placed.SetParent(&parent, false);
    placed.SetLocalPosition(at);
    placed.SetLocalRotation(Math::identity);
    part.SetCollected(false);
    part.transitionCamera = overlay;
    part.targetUICamera = uiCamera;
    part.uiSeasonIngameContainer = bar;
}
}  // namespace

void SeasonThemesShowcase::Describe(Engine::Fields& fields) {
    fields("themes", themes)("eye", eye)("overlay", overlay)("uiCamera", uiCamera)("bar", bar);
    fields("columns", columns)("spacing", spacing)("firstTakenAfter", firstTakenAfter)("takenEvery", takenEvery);
    fields("doubles", doubles);
}

void SeasonThemesShowcase::Start() {
    PlaceAll();
}

void SeasonThemesShowcase::PlaceAll() {
    for (int index = 0; index < static_cast<int>(themes.size()); ++index)
        Place(themes[static_cast<std::size_t>(index)], index);
}

void SeasonThemesShowcase::ShowDoubles(bool state) {
    // Comes before the clear, because the pairs hold the references through which the objects are
    // found.
    for (Pair& pair : pairs) Discard(pair);
    pairs.clear();
    // A flight cut short leaves the overlay on and the bar up.
    if (overlay) overlay->SetEnabled(false);
    if (bar) bar->Hide(true);
    clock = 0.0f;
    steps = taken = itemsOnBar = 0;
    // Set before PlaceAll, since Place reads it to decide whether to double an item.
    doubles = state;
    PlaceAll();
}

void SeasonThemesShowcase::Discard(Pair& pair) {
    // What flies is moved under the overlay camera and outlives its collectable there; rockets go back to their pool.
    if (pair.item) {
        if (pair.item->item) Engine::Destroy(*pair.item->item);
        if (const auto hearts = Engine::ComponentCast<SeasonCollectItemValentines>(*pair.item)) {
            if (hearts->activeBalloon1) Engine::Destroy(*hearts->activeBalloon1);
            if (hearts->activeBalloon2) Engine::Destroy(*hearts->activeBalloon2);
        }
        Engine::Destroy(pair.item->Object());
    }
    if (pair.pack) {
        if (const auto pieces = Engine::ComponentCast<SeasonPiecesPack>(*pair.pack))
            for (const auto& piece : pieces->collectItems)
                if (piece) Engine::Destroy(*piece);
        Engine::Destroy(pair.pack->Object());
    }
}

void SeasonThemesShowcase::Place(const std::string& path, int index) {
    const Engine::Asset<SeasonDetails> details = Engine::Assets::TryLoad<SeasonDetails>(path);
    // A theme without details gets no pair, yet its index is spent: its cell in the grid stays
    // empty, while the takes pass straight to the next pair.
    if (!details) return Engine::Log::Error("{}: there are no season details", path);
    const int column = index % std::max(columns, 1);
    const int row = index / std::max(columns, 1);
    // With 3 columns and a spacing of 4 by 4.6, index 4 falls in column 1, row 1 and gets the
    // middle (0, 0, 4.6); index 3 falls in column 0, at x = -4.
    const Vector3 middle{(static_cast<float>(column) - static_cast<float>(columns - 1) * 0.5f) * spacing.x, 0.0f,
                         static_cast<float>(row) * spacing.y};
    Pair pair{.name = Engine::EnumName(details->seasonID),
              .prize = Engine::EnumName(details->prizeSphereModel),
              .item = ResourceHandler::TryLoadComponent<SeasonCollectItem>(details->collectItem),
              .pack = ResourceHandler::TryLoadComponent<SeasonCollectPack>(details->collectPack),
              .label = GetTransform().TransformPoint(middle + labelOffset)};
    if (!pair.item) Engine::Log::Error("{}: its item {} cannot be loaded", path, details->collectItem);
    if (!pair.pack) Engine::Log::Error("{}: its pack {} cannot be loaded", path, details->collectPack);
    if (pair.item) Ready(*pair.item, GetTransform(), middle + itemOffset, overlay, uiCamera, bar);
    if (pair.item && doubles) pair.item->SetDouble();
    if (pair.pack) Ready(*pair.pack, GetTransform(), middle + packOffset, overlay, uiCamera, bar);
    // A pair with a missing part is still kept, with its label and its two steps in the schedule.
    pairs.push_back(std::move(pair));
}

// One theme after another: its item, then half a step later its pack, as a run would take them.
void SeasonThemesShowcase::Update() {
    clock += Engine::Time::DeltaTime();
    // With takenEvery at 1.6 a step lasts 0.8 s: at clock 4.2, 1.7 / 0.8 = 2.125 gives 2 + 1 = 3
    // steps due, the first pair and the second one's item. The loop below catches up when a long
    // frame makes several due.
    const int due = static_cast<int>((clock - firstTakenAfter) / (takenEvery * 0.5f)) + 1;
    while (steps < due && steps < static_cast<int>(pairs.size()) * 2) {
        Pair& pair = pairs[static_cast<std::size_t>(steps / 2)];
        Take(pair, steps % 2 == 1);
        ++steps;
    }
}

void SeasonThemesShowcase::Take(Pair& pair, bool thePack) {
    if (!thePack && pair.item) {
        const int counted = doubles ? 2 : 1;
        // Passes the count before this take, which is then raised at once, not when the flight
        // ends: with doubled items the first item gets 0 and its pack gets 2.
        pair.item->StartCollectAnimation(itemsOnBar, 0, counted);
        itemsOnBar += counted;
    } else if (thePack && pair.pack) {
        pair.pack->StartCollectAnimation(itemsOnBar, 0, SeasonDetails::itemsCountPack);
        itemsOnBar += SeasonDetails::itemsCountPack;
    }
    if (thePack) ++taken;
}

void SeasonThemesShowcase::OnGui() {
    if (!eye) return;
    const Vector2 screen = Engine::Screen::Size();
    Engine::Gui::SetFontSize(screen.y * 0.014f);
    // As wide as the pairs stand apart on the screen, less a little.
    const Vector3 across = GetTransform().TransformVector(Math::right * spacing.x * 0.5f);
    for (const Pair& pair : pairs) {
        const Vector3 point = eye->WorldToScreenPoint(pair.label);
        if (point.z <= 0.0f) continue;
        const Vector3 left = eye->WorldToScreenPoint(pair.label - across);
        const Vector3 right = eye->WorldToScreenPoint(pair.label + across);
        const float width = std::min(screen.x * 0.32f, (right.x - left.x) * 0.92f);
        const float height = screen.y * 0.04f;
        // Screen points count up from the bottom, the Gui down from the top: on a screen 2000
        // high, a label 80 high for a point at 1500 starts at 2000 - 1500 - 40 = 460.
        Engine::Gui::Label({point.x - width * 0.5f, screen.y - point.y - height * 0.5f, width, height},
                           fmt::format("{}\n{}", pair.name, pair.prize),
                           {.align = Vector2{0.5f, 0.5f}, .background = Color::black.WithAlpha(0.35f)});
    }
    Engine::Gui::Label(
        {0, screen.y * 0.95f, screen.x * 0.64f, screen.y * 0.05f},
        fmt::format("{}\nTAKEN: {} / {}", doubles ? "DOUBLED ITEMS" : "SINGLE ITEMS", taken, pairs.size()),
        {.align = Vector2{0.5f, 0.5f}, .background = Color::black.WithAlpha(0.5f)});
    // Stands after the loop over the pairs, as ShowDoubles empties and refills that list.
    if (Engine::Gui::Button({screen.x * 0.66f, screen.y * 0.955f, screen.x * 0.32f, screen.y * 0.04f},
                            doubles ? "SHOW SINGLES" : "SHOW DOUBLES"))
        ShowDoubles(!doubles);
}

}  // namespace Vessa
