/*
 * Reads one JSON object of a model by key and turns its values into counts, lengths, axes,
 * outlines and paths, failing on those out of range. The readers go through operator[], directly
 * or by Get, and it notes each key in `used`. RejectUnusedKeys compares that list with the
 * object's members, so it must come after the last read. ReadOutline and ReadPath pass their
 * points through Outlines and limit how many may result.
 */
#include "engine/render/model/ModelNode.h"

#include "engine/core/Format.h"

namespace Engine {
namespace {

// Far more than the shipped models use: 12 pieces to a span, 50 points to an outline and 133 to a path.
constexpr int mostSmoothing = 32;
constexpr size_t mostOutlinePoints = 512;
// Counted after smoothing: at 32 pieces to a span, 64 given points make 63 * 32 + 1 = 2017 and
// pass, while 65 make 2049 and fail.
constexpr size_t mostPathPoints = 2048;

}  // namespace

ModelNode::ModelNode(Json json) : json(std::move(json)) {
    // The parameter of the same name has been moved from by now, so the check needs `this`.
    if (!this->json.IsObject()) Fail("expected an object");
}

Json ModelNode::operator[](std::string_view key) {
    // Only a view is kept, so the key's text must outlive the node, as a string literal does.
    used.push_back(key);
    return json[key];
}

int ModelNode::Count(std::string_view key, int fallback, int least, int most) {
    const int count = Get(key, fallback);
    // The value is named where it is given; a missing one, by the node that lacks it.
    const Json given = json[key];
    const Json& faulty = given.IsNull() ? json : given;
    if (count < least) faulty.Fail(fmt::format("\"{}\" must be at least {}", key, least));
    if (count > most) faulty.Fail(fmt::format("\"{}\" may be at most {}", key, most));
    return count;
}

float ModelNode::Length(std::string_view key, float fallback) {
    const float length = Get(key, fallback);
    if (length <= 0.0f) Fail(fmt::format("\"{}\" must be above 0", key));
    return length;
}

Vector3 ModelNode::Axis(std::string_view key, Vector3 fallback) {
    const Json value = (*this)[key];
    if (!value.IsString()) return Math::Normalized(ValueOf(value, fallback));
    const std::string name = value.AsString();
    const bool negative = name.starts_with('-');
    // The size is tested first, so back() never runs on an empty string. "-z" passes, and 'z' -
    // 'x' = 2 makes it (0, 0, -1).
    if (name.size() != (negative ? 2U : 1U) || name.back() < 'x' || name.back() > 'z') value.Fail("expected an axis");
    Vector3 axis(0.0f);
    axis[name.back() - 'x'] = negative ? -1.0f : 1.0f;
    return axis;
}

std::vector<Json> ModelNode::List(std::string_view key) {
    const Json value = (*this)[key];
    return value.IsArray() || value.IsNull() ? value.Elements() : std::vector{value};
}

Outline ModelNode::ReadOutline(bool closed) {
    Outline outline = Get("points", Outline());
    if (json.Has("star")) {
        const float radius = Length("radius", 0.5f);
        outline = Outlines::Star(Count("star", 0, 2), radius, Length("inner", radius * 0.5f));
    } else if (json.Has("sides")) {
        outline = Outlines::Polygon(Count("sides", 0, 3), Length("radius", 0.5f));
    }
    if (Get("symmetric", false)) {
        // Mirrors the points in reverse, so that the outline runs on: (1, 0), (0, 1) gains (0, 1),
        // (-1, 0). Tidied then drops the point doubled on the y axis.
        for (size_t i = outline.size(); i-- > 0;) outline.push_back(outline[i] * Vector2(-1, 1));
    }
    outline = Outlines::Tidied(outline, closed);
    // Checked after tidying, so repeated points do not count towards the least number.
    if (outline.size() < (closed ? 3U : 2U)) Fail("expected enough \"points\", or \"star\" or \"sides\"");
    outline = Outlines::Smoothed(outline, closed, Count("smooth", 1, 1, mostSmoothing));
    // Arcs that are cut back to the middle of a shared edge meet in one point, hence the second
    // tidying.
    outline = Outlines::Tidied(Outlines::Rounded(outline, Get("round", 0.0f), closed), closed);
    // Filling an outline clips ears from it, which takes up to the cube of its points.
    if (outline.size() > mostOutlinePoints)
        Fail(fmt::format("an outline may have at most {} points", mostOutlinePoints));
    return outline;
}

std::vector<Vector3> ModelNode::ReadPath(std::string_view key, std::string_view smoothKey) {
    std::vector<Vector4> points;
    for (const Json& point : List(key)) points.emplace_back(ValueOf<Vector3>(point), 0.0f);
    if (points.size() < 2) Fail(fmt::format("\"{}\" needs two points", key));
    points = Outlines::Smoothed(points, false, Count(smoothKey, 1, 1, mostSmoothing));
    if (points.size() > mostPathPoints) Fail(fmt::format("a path may have at most {} points", mostPathPoints));
    return {points.begin(), points.end()};
}

void ModelNode::RejectUnusedKeys() const {
    for (const auto& [key, value] : json.Members()) {
        if (std::ranges::count(used, key) == 0) value.Fail(fmt::format("\"{}\" means nothing here", key));
    }
}

}  // namespace Engine
