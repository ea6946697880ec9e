/*
 * Moves the scene's pieces and shows what the playtest helpers make of them. Start fixes the
 * simulated clock and the centre of the leader's circle; each Update then advances one elapsed
 * time, from which the leader's place and the board's angle are computed afresh. The markers are
 * placed after the board has turned, so they sit on its current pose. The ring is only measured
 * here, for the panel.
 */
#include "devtools/PlaytestUtilitiesShowcase.h"

#include "devtools/playtest/TimeHack.h"
#include "engine/core/DateTime.h"
#include "engine/core/Time.h"
#include "engine/device/Screen.h"
#include "engine/gui/Gui.h"
#include "engine/render/Light.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/authoring/AnchoringSurface.h"

namespace Vessa {
namespace {

using namespace Engine;

/// The clock to the millisecond, which is its step.
std::string Stamp(const DateTime& time) {
    const DateTime::Calendar day = time.ToCalendar();
    // Evaluated left to right: the remainder is the part of the tick count within the second,
    // which is then divided by the ticks in a millisecond. Half a second past gives 500.
    const auto milliseconds = time.ticks % TimeSpan::ticksPerSecond / (TimeSpan::ticksPerSecond / 1000);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}.{:03}", day.year, day.month, day.day, day.hour, day.minute,
                       day.second, milliseconds);
}

/// The main light's shadows, as the debug disabler switches them.
std::string_view Shadows() {
    const int defaultLayer = Layers::NameToLayer("Default");
    for (const Light* light : Light::All()) {
        // The first light found on the default layer decides; lights on other layers are passed
        // over.
        if (light->Object().Layer() == defaultLayer) return light->shadows ? "on" : "off";
    }
    return "no light";
}

}  // namespace

REGISTER_COMPONENT(PlaytestUtilitiesShowcase);

void PlaytestUtilitiesShowcase::Describe(Fields& fields) {
    fields("leader", leader)("follower", follower)("board", board)("markers", markers)("boardSize", boardSize);
    fields("circleRadius", circleRadius)("circleSeconds", circleSeconds)("boardTurnSeconds", boardTurnSeconds)(
        "boardSwing", boardSwing);
}

void PlaytestUtilitiesShowcase::Start() {
    TimeHack::Init(DateTime::From({.year = 2027, .month = 1, .day = 15, .hour = 12}));
    TimeHack::active = true;
    // The centre lies one radius to the left, so that angle 0 puts the leader exactly where the
    // scene placed it and it does not jump on the first frame.
    if (leader) circleCentre = leader->Position() - Math::right * circleRadius;
    PlaceMarkers();
}

void PlaytestUtilitiesShowcase::Update() {
    elapsed += Time::DeltaTime();
    if (leader) {
        // With 6 s a round, 1.5 s gives a quarter turn: the leader is then 2.5 m from the centre
        // along z.
        const float angle = elapsed / circleSeconds * 2.0f * Math::pi;
        leader->SetPosition(circleCentre + Vector3(std::cos(angle), 0.0f, std::sin(angle)) * circleRadius);
    }
    // With the default 20 s and 40 degrees, the board stands at +40 after 5 s, at 0 after 10 s and
    // at -40 after 15 s.
    if (board) board->SetEulerAngles({0.0f, std::sin(elapsed / boardTurnSeconds * 2.0f * Math::pi) * boardSwing, 0.0f});
    PlaceMarkers();
}

void PlaytestUtilitiesShowcase::PlaceMarkers() {
    if (!board) return;
    const OrientedPoint centre(*board);
    // Stops at the shorter of the two lists, so extra markers stay where they are. An empty entry
    // is skipped but keeps its spot, so the later ones do not shift.
    for (std::size_t i = 0; i < markers.size() && i < spots.size(); ++i) {
        if (!markers[i]) continue;
        const OrientedPoint point =
            AnchoringSurface::GetRectangularAnchoringPoint(spots[i], centre, boardSize.x, boardSize.y);
        markers[i]->GetTransform().SetPositionAndRotation(point.position, point.rotation);
    }
}

void PlaytestUtilitiesShowcase::OnGui() {
    const Vector2 screen = Screen::Size();
    // Under the scene and above the bottom fifth, whose corner the debug tap keeps for itself.
    const Rect panel{screen.x * 0.05f, screen.y * 0.6f, screen.x * 0.9f, screen.y * 0.1f};
    Gui::SetFontSize(screen.y * 0.022f);
    // The distance reads -1.00 when either the leader or the ring is not set.
    const float gap = leader && follower ? Math::distance(leader->Position(), follower->Position()) : -1.0f;
    const std::string text = fmt::format("simulated clock: {}\nring from the leader: {:.2f} m\nshadows: {}",
                                         Stamp(TimeHack::SimulatedNow()), gap, Shadows());
    Gui::Label(panel, text, {.background = Color::black.WithAlpha(0.5f)});
    const float unit = screen.y * 0.05f;
    // As shares of the screen's height, the panel ends at 0.70 and the buttons run from 0.71 to
    // 0.76, clear of the bottom fifth.
    const float top = panel.y + panel.height + unit * 0.2f;
    if (Gui::Button({panel.x, top, panel.width * 0.48f, unit}, "+1.5 s")) TimeHack::AdvanceTime(1.5);
    if (Gui::Button({panel.x + panel.width * 0.52f, top, panel.width * 0.48f, unit}, "+1 hour"))
        TimeHack::AdvanceTime(3600.0);
}

}  // namespace Vessa
