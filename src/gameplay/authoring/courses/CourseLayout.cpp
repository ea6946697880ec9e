/*
 * Runs the statements of a course one by one and writes items and driving lines into the plan.
 * Road statements lay pieces on the current track at once, while things put on the road, and the
 * line itself, are only noted. Finish then closes the road, places what was noted and traces the
 * line, because an item's position may depend on the whole line. `open` is a stack with the main
 * road at the bottom and the innermost branch on top; each entry remembers the stretch laid last,
 * from which `at`, `from` and `to` are measured. A call's `side` mirrors what points sideways.
 */
#include "gameplay/authoring/courses/CourseLayout.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Enum.h"
#include "gameplay/authoring/DummyPlatformSize.h"
#include "gameplay/authoring/Surfaces.h"
#include "gameplay/authoring/courses/CourseError.h"
#include "gameplay/geometry/LevelEditorConfig.h"
#include "gameplay/terrain/TerrainAppearance.h"

namespace Vessa::Courses {

using Family = Paving::Family;

namespace {

constexpr Paving road{Family::Terrain, "Terrain"};
constexpr std::array<std::pair<std::string_view, Paving>, 6> pavings{{
    {"road", road},
    {"ice", {Family::Terrain, "TerrainSlippery"}},
    {"fading", {Family::Terrain, "TerrainTemporary", true}},
    {"pipe", {Family::Pipe, "Pipe"}},
    {"halfpipe", {Family::HalfPipe, "HalfPipe"}},
    {"gap", {Family::Gap, ""}},
}};

constexpr const char* coinType = "Collectable";
constexpr float pickupClearance = 1.4f;
constexpr float coinHeight = 0.6f;
constexpr float coinRowSpacing = 1.5f;
constexpr float coinInset = 1.5f;  // from the ends of the stretch
constexpr int mostCoins = 500;
constexpr float settleLength = 8.0f;
constexpr float settleRadius = 18.0f;
constexpr float shortestRunOut = 1.0f;

/// A look is checked where it is given, since the road that wears it may be laid by a motif in another file.
const Value& CheckedLook(const Value& look) {
    if (!Engine::ParseEnum<TerrainAppearance>(look.Word())) {
        std::vector<std::string_view> names;
        for (const Engine::EnumEntry& entry : Engine::EnumEntries<TerrainAppearance>()) names.push_back(entry.name);
        throw CourseError(fmt::format("'{}' is not a look: expected one of {}", look.Word(), fmt::join(names, ", ")));
    }
    return look;
}

template <class Table>
auto FindIn(const Table& table, std::string_view name) {
    const auto* found =
        std::find_if(table.begin(), table.end(), [&](const auto& entry) { return entry.first == name; });
    return found == table.end() ? nullptr : &found->second;
}

/// From -180 to 180.
float Wrapped(float degrees) {
    // 270 becomes -90 and 190 becomes -170.
    return std::remainder(degrees, 360.0f);
}

/// An offset to the right, or none for the driving line.
std::optional<float> TakeSideways(Call& call, std::string_view name, std::optional<float> fallback) {
    const auto value = call.arguments.Take(name);
    if (!value) {
        // The fallback is returned unmirrored, so a caller must pass one that already has its
        // side, as Coins does with `x` for `x2`.
        return fallback;
    }
    return value->IsWord("line") ? std::nullopt : std::optional(static_cast<float>(value->Number()) * call.side);
}

Track::Ending TakeEnding(Call& call, bool roundedByDefault) {
    return call.arguments.Number("cap", roundedByDefault ? 1.0f : 0.0f) != 0.0f ? Track::Ending::Rounded
                                                                                : Track::Ending::Square;
}

PlannedItem DummyPlatform(std::string type, float seamWidth) {
    return {.type = std::move(type), .fields = {{"racesMode", {seamWidth >= DummyPlatformSize::races.x}}}};
}

}  // namespace

CourseLayout::CourseLayout(CoursePlan& plan) : plan(plan) {
    Begin(DummyPlatformSize::normal.x);
}

void CourseLayout::Begin(float width) {
    seamWidth = width;
    const float platformLength =
        (width >= DummyPlatformSize::races.x ? DummyPlatformSize::races : DummyPlatformSize::normal).z;
    plan.items.clear();
    const int start =
        plan.Hang(DummyPlatform("DummyStart", width), {}, {-Math::forward * platformLength, Math::identity});
    tracks.clear();
    // Entries of `open` and placements keep the addresses of tracks, so the container must not
    // move its elements when it grows.
    open = {{&tracks.emplace_back(plan, RoadState{.width = width}, Anchor{.item = start, .surface = Surfaces::end},
                                  Track::Ending::Joined)}};
}

CourseLayout::Handler CourseLayout::FindHandler(std::string_view name) {
    static constexpr auto handlers = std::to_array<std::pair<std::string_view, Handler>>({
        {"link", &CourseLayout::Link},
        {"step", &CourseLayout::Step},
        {"branch", &CourseLayout::Branch},
        {"end", &CourseLayout::EndBranch},
        {"look", &CourseLayout::SetLook},
        {"seam", &CourseLayout::SetSeam},
        {"put", &CourseLayout::Put},
        {"coins", &CourseLayout::Coins},
        {"line", &CourseLayout::HoldLine},
        {"speed", &CourseLayout::SetSpeed},
        {"wait", &CourseLayout::Wait},
    });
    const Handler* handler = FindIn(handlers, name);
    return handler ? *handler : nullptr;
}

bool CourseLayout::IsBuiltIn(std::string_view name) {
    return FindIn(pavings, name) || FindHandler(name);
}

// Works out what the statement laid by comparing the road before and after. Arguments that no
// handler took are an error, and that is found before the stretch moves.
void CourseLayout::Run(std::string_view name, Call& call) {
    const Mark before = Here();
    if (const Paving* paving = FindIn(pavings, name)) {
        Lay(*paving, call);
    } else if (const Handler handler = FindHandler(name)) {
        (this->*handler)(call);
    } else {
        throw CourseError("there is no statement or motif of this name");
    }
    call.arguments.ExpectNoMore();
    StretchFrom(before);
}

Origin CourseLayout::Inherit(Origin origin) const {
    const Origin& branch = open.back().origin;
    // What the call says itself wins; the innermost open branch fills in the rest.
    origin.setup = origin.setup == LevelSetup::Default ? branch.setup : origin.setup;
    origin.tag = origin.tag.empty() ? branch.tag : origin.tag;
    return origin;
}

CourseLayout::Mark CourseLayout::Here() const {
    return {&Current(), Current().Length()};
}

void CourseLayout::StretchFrom(Mark mark) {
    // Statements that lay nothing, or that change track as `branch` and `end` do, leave the
    // stretch as it was. A road that grew from 40 to 70 makes a stretch that starts at 40 and is
    // 30 long.
    if (mark.track == &Current() && Current().Length() > mark.distance) {
        open.back().stretchStart = mark.distance;
        open.back().stretchLength = Current().Length() - mark.distance;
    }
}

std::optional<double> CourseLayout::Measure(std::string_view name, float side) const {
    const RoadState& state = Current().State();
    // Bank and heading are given as the caller's side sees them: on side -1 a heading of 30 reads
    // as -30, and mirrors back to 30 when it is used in an argument such as `yaw`.
    const auto measures =
        std::to_array<std::pair<std::string_view, float>>({{"span", Span()},
                                                           {"width", state.width},
                                                           {"slope", state.slope},
                                                           {"bank", state.bank * side},
                                                           {"heading", Wrapped(state.heading) * side}});
    const float* measure = FindIn(measures, name);
    return measure ? std::optional<double>(*measure) : std::nullopt;
}

void CourseLayout::Lay(const Paving& paving, Call& call) {
    RoadState from = Current().State();
    const bool ballistic = paving.family == Family::Gap && call.arguments.Number("ease", 0.0f) == 0.0f;
    if (ballistic) {
        from.slope = 0.0f;  // the landing is level unless it says otherwise
    }
    PieceShape shape = PieceShape::Read(call.arguments, from, call.side);
    shape.ballistic = ballistic;
    // A gap that something fills, such as the finish platform, leaves the road square on both sides.
    const Track::Ending gapEnds = paving.family == Family::Gap ? TakeEnding(call, true) : Track::Ending::Rounded;
    // The shape has to be read before TakeStyle, which for anything but a gap takes every named
    // argument left as a field of the item.
    Current().Lay(shape, TakeStyle(paving, call), gapEnds);
}

void CourseLayout::Link(Call& call) {
    const auto width = static_cast<float>(call.arguments.Require("width").Number());
    Current().Link(width, TakeStyle(road, call));
}

PieceStyle CourseLayout::TakeStyle(const Paving& paving, Call& call) const {
    PieceStyle style{paving, call.origin, {}};
    if (paving.family == Family::Gap) {
        // The arguments stay where they are, so Run reports a field given to a gap.
        return style;
    }
    const auto ownLook = call.arguments.Take("look");
    style.fields = call.arguments.TakeRest();
    if (paving.family == Family::Terrain) {
        style.fields.push_back({"appearance", ownLook ? CheckedLook(*ownLook) : Value{look}});
    }
    // The pieces of the main road are there in every setup, whatever setup the call was made for;
    // only those of branches can belong to one.
    if (&Current() == &tracks.front()) {
        style.origin.setup = LevelSetup::Default;
    }
    return style;
}

void CourseLayout::Step(Call& call) {
    const RoadState& state = Current().State();
    Arguments& arguments = call.arguments;
    Current().Step({arguments.Number("x", 0.0f) * call.side, arguments.Number("y", 0.0f)},
                   arguments.Number("width", state.width), arguments.Number("slope", state.slope));
}

void CourseLayout::Branch(Call& call) {
    const Track& trunk = Current();
    RoadState start = trunk.State();
    Anchor anchor = trunk.EndAnchor();
    Quaternion across = start.LevelRotation();
    // `at` counts from the start of the last stretch: with that at 40, 5 means 45 along the trunk.
    // On a trunk that has no road yet, the branch starts at the trunk's end.
    if (const auto at = call.arguments.TakeNumber("at"); at && trunk.Length() > 0.0f) {
        const Track::Spot spot = trunk.At(open.back().stretchStart + *at);
        const Vector3 forward = spot.frame.Forward();
        // A fresh state: the trunk's slope and bank at that spot are not passed on. With +z ahead,
        // a forward of (1, 0, 0) gives atan2(1, 0) = 90 degrees.
        start = {.position = spot.frame.position,
                 .heading = glm::degrees(std::atan2(forward.x, forward.z)),
                 .width = spot.frame.width};
        anchor = spot.anchor;
        across = start.LevelRotation();
    }
    start.position +=
        across * Vector3{call.arguments.Number("x", 0.0f) * call.side, call.arguments.Number("y", 0.0f), 0.0f};
    // Turned only after the shift, so `x` is sideways to the trunk and not to the branch.
    start.heading += call.arguments.Number("yaw", 0.0f) * call.side;
    start.slope = call.arguments.Number("slope", start.slope);
    start.width = call.arguments.Number("width", start.width);
    open.push_back({&tracks.emplace_back(plan, start, anchor, TakeEnding(call, false)), call.origin});
}

void CourseLayout::EndBranch(Call& call) {
    if (open.size() == 1) {
        throw CourseError("no branch is open");
    }
    if (Current().Length() == 0.0f) {
        throw CourseError("the branch has no road");
    }
    Current().Break(TakeEnding(call, true));
    open.pop_back();
}

void CourseLayout::SetLook(Call& call) {
    look = CheckedLook(call.arguments.Require("look")).Word();
}

void CourseLayout::SetSeam(Call& call) {
    // Begin throws away the plan's items and the tracks, which would take earlier road with it. A
    // branch that has ended still counts, as its track stays in the list.
    if (tracks.size() > 1 || Current().Length() > 0.0f || !placements.empty()) {
        throw CourseError("the seam must come before everything else");
    }
    Begin(static_cast<float>(call.arguments.Require("width").Number()));
}

float CourseLayout::TakeDistance(Call& call, std::string_view name, float fallback) const {
    return open.back().stretchStart + call.arguments.Number(name, fallback);
}

void CourseLayout::Put(Call& call) {
    static constexpr auto frames = std::to_array<std::pair<std::string_view, Frame>>(
        {{"surface", Frame::Surface}, {"road", Frame::Road}, {"level", Frame::Level}});
    Arguments& arguments = call.arguments;
    PlannedItem item{.type = arguments.Require("type").Word(), .origin = call.origin};
    const Frame* frame = FindIn(frames, arguments.Take("frame").value_or(Value{"surface"}).Word());
    if (!frame) {
        throw CourseError("a frame is 'surface', 'road' or 'level'");
    }
    const float distance = TakeDistance(call, "at", Span() / 2.0f);
    const auto x = TakeSideways(call, "x", 0.0f);
    const Vector2 offset{x.value_or(0.0f), arguments.Number("y", 0.0f)};
    const Quaternion rotation =
        Math::Euler({-arguments.Number("pitch", 0.0f), arguments.Number("yaw", 0.0f) * call.side,
                     -arguments.Number("roll", 0.0f) * call.side});
    item.fields = arguments.TakeRest();
    placements.push_back({std::move(item), &Current(), distance, offset, !x, rotation, *frame});
}

void CourseLayout::Coins(Call& call) {
    Arguments& arguments = call.arguments;
    // The cap covers all rows together: with 3 rows, 500 / 3 = 166.7 lets 166 pass and refuses
    // 167. The negated tests below also refuse NaN.
    const float countGiven = arguments.Require("count").Number();
    const float rowsGiven = arguments.Number("rows", 1.0f);
    // Checked before they are made whole: a number beyond what an int holds has no whole number to be made.
    if (!(rowsGiven <= mostCoins) || !(countGiven <= mostCoins / std::max(std::trunc(rowsGiven), 1.0f))) {
        throw CourseError("too many coins");
    }
    const auto count = static_cast<int>(std::max(countGiven, 0.0f));
    const auto rows = static_cast<int>(std::max(rowsGiven, 0.0f));
    const float from = TakeDistance(call, "from", coinInset);
    const float to = TakeDistance(call, "to", Span() - coinInset);
    // No value means that the row follows the driving line; an `x2` given with it is then how far
    // the row has drifted from the line at its last coin.
    const auto firstX = TakeSideways(call, "x", std::nullopt);
    const auto lastX = TakeSideways(call, "x2", firstX);
    const float y = arguments.Number("y", coinHeight);
    const float arc = arguments.Number("arc", 0.0f);
    const PlannedItem coin{
        .type = coinType, .origin = call.origin, .fields = {{"collectableGroup", {arguments.Number("group", 0.0f)}}}};
    for (int k = 0; k < count; ++k) {
        const float t = count == 1 ? 0.5f : static_cast<float>(k) / static_cast<float>(count - 1);
        // 4t(1 - t) is 0 at both ends and 1 in the middle: with `y` 0.6 and `arc` 2 the row rises
        // from 0.6 to 2.6 and back.
        const Vector2 middle{glm::mix(firstX.value_or(0.0f), lastX.value_or(0.0f), t), y + arc * 4.0f * t * (1.0f - t)};
        for (int row = 0; row < rows; ++row) {
            // Centred on the middle: 2 rows lie at -0.75 and 0.75, 3 rows at -1.5, 0 and 1.5.
            const float aside = coinRowSpacing * (static_cast<float>(row) - static_cast<float>(rows - 1) / 2.0f);
            placements.push_back({coin, &Current(), glm::mix(from, to, t), middle + Vector2{aside, 0.0f}, !firstX});
        }
    }
}

LinePlan::Range CourseLayout::TakeRange(Call& call) const {
    if (open.size() > 1) {
        throw CourseError("the driving line is told on the main road, not inside a branch");
    }
    const auto at = call.arguments.TakeNumber("at");
    return {TakeDistance(call, "from", at.value_or(0.0f)), TakeDistance(call, "to", at.value_or(Span())),
            call.origin.setup};
}

void CourseLayout::HoldLine(Call& call) {
    const float x = static_cast<float>(call.arguments.Require("x").Number()) * call.side;
    line.Hold(TakeRange(call), {x, call.arguments.Number("y", 0.0f)});
}

void CourseLayout::SetSpeed(Call& call) {
    const auto speed = static_cast<float>(call.arguments.Require("speed").Number());
    line.SetSpeed(TakeRange(call), speed);
}

void CourseLayout::Wait(Call& call) {
    // Lets the place be given without a name. Only the start of the range counts, so with no place
    // at all the wait is at the start of the stretch.
    call.arguments.Positional("at");
    LinePlan::Range range = TakeRange(call);
    range.to = range.from;
    line.AddWait(range);
}

void CourseLayout::Finish(const Origin& origin) {
    if (open.size() > 1) {
        throw CourseError("a branch has no 'end'");
    }
    ReturnToSeam(origin);
    const Track& main = tracks.front();
    plan.Hang(DummyPlatform("DummyFinish", seamWidth), main.EndAnchor(), {main.State().position, Math::identity});
    ClearCoinsAroundPickups();
    for (Placement& placement : placements) {
        Place(placement);
    }
    plan.line1 = line.Trace(main, LevelSetup::Setup_1);
    // A second line is kept only if it differs, and an empty one tells CourseBuilder that the
    // course needs a single camera path.
    if (auto second = line.Trace(main, LevelSetup::Setup_2); second != plan.line1) {
        plan.line2 = std::move(second);
    }
}

// Brings slope, bank and width back to those of the seam, and then the heading, so that the next
// course can join on. Where the road has got to is not corrected; the finish stands there.
void CourseLayout::ReturnToSeam(const Origin& origin) {
    Track& main = tracks.front();
    const auto lay = [&](float length, float turn = 0.0f) {
        main.Lay({.length = length, .turn = turn, .width = seamWidth}, {road, origin, {{"appearance", {look}}}});
    };
    if (const RoadState& state = main.State(); state.slope != 0.0f || state.bank != 0.0f || state.width != seamWidth) {
        lay(settleLength);
    }
    if (const float turn = -Wrapped(main.State().heading); std::abs(turn) > 1e-3f) {
        // Length is radius times angle: 90 degrees take 18 * 1.571 = 28.3, while 2 degrees would
        // take 0.63 and get 1.
        lay(std::max(settleRadius * std::abs(glm::radians(turn)), shortestRunOut), turn);
    }
    // The next course starts the road's pattern afresh, so this one ends on a whole repeat of it.
    constexpr float period = 1.0f / BBCurve::LevelEditorConfig::terrainUVScale;
    // Were a repeat 10 long, 37 would give ceil(3.8) * 10 - 37 = 3, and 39.5 would give 50 - 39.5
    // = 10.5. Adding the run-out before rounding up keeps the last piece from being shorter than
    // that.
    lay(std::ceil((main.PatternLength() + shortestRunOut) / period) * period - main.PatternLength());
}

/// A designer can drop a key or a star into a row of coins without counting them.
void CourseLayout::ClearCoinsAroundPickups() {
    // Copied out, since erase_if moves placements about while its test still needs the pickups.
    std::vector<Placement> pickups;
    std::ranges::copy_if(placements, std::back_inserter(pickups), [](const Placement& placement) {
        return placement.item.type == "CollectableKey" || placement.item.type == "CollectableStar";
    });
    std::erase_if(placements, [&](const Placement& coin) {
        return coin.item.type == coinType && std::ranges::any_of(pickups, [&](const Placement& pickup) {
                   // Measured on the track, sideways, up and along, so bends do not matter: a coin
                   // 1 further along than a key goes, one 2 further stays.
                   return pickup.track == coin.track &&
                          glm::length(Vector3(pickup.offset - coin.offset, pickup.distance - coin.distance)) <
                              pickupClearance;
               });
    });
}

void CourseLayout::Place(Placement& placement) {
    const Track::Spot spot = placement.track->At(placement.distance);
    Vector2 offset = placement.offset;
    // The line is known for the main road alone, so on a branch the offset counts from the track
    // itself.
    if (placement.fromLine && placement.track == &tracks.front()) {
        const LevelSetup setup = std::max(placement.item.origin.setup, LevelSetup::Setup_1);
        offset += line.OffsetAt(*placement.track, placement.distance, setup);
    }
    // Levelling changes only how the item is turned: its offset below still follows the road's
    // slope and bank.
    const Quaternion road =
        placement.frame == Frame::Level ? Surfaces::Levelled(spot.frame.rotation) : spot.frame.rotation;
    // Read from the right: an item on a surface is first stood up, then turned by its own angles,
    // then by the road's.
    const Quaternion rotation =
        road * placement.rotation * (placement.frame == Frame::Surface ? Surfaces::Standing() : Math::identity);
    plan.Hang(std::move(placement.item), spot.anchor, {spot.frame.TransformPoint({offset, 0.0f}), rotation});
}

}  // namespace Vessa::Courses
