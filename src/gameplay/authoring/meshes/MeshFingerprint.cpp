/*
 * Boils a mesh down to a few dozen integers and decides from them whether two meshes are alike.
 * One constructor samples a mesh, the other reads the text that `ToString` writes, and `Equals`
 * compares the results field by field. Coordinates are turned into integers by `Quantised` on the
 * way in, so text and comparison work on whole numbers alone. The order of the groups in
 * `ToString` and in the reading constructor has to stay the same, or a stored text comes back with
 * its values in the wrong fields.
 */
#include "gameplay/authoring/meshes/MeshFingerprint.h"

#include <array>
#include <charconv>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"

namespace Vessa {
namespace {

// Stands directly before the vertex count, with no plus sign between, so it adds no group to the
// text.
constexpr std::string_view invalidMark = "INVALID";
// The number of parts that plus signs separate in the text; `ToString` writes eleven of those
// signs.
constexpr int groupCount = 12;

// With a precision of 10000, a coordinate of 0.25 becomes 2500 and one of -1.5 becomes -15000.
int32_t Quantised(float coordinate, int precision) {
    return LevelSharedMeshesPool::ToInt(coordinate * static_cast<float>(precision));
}

/// The entry at that share of the count, as a single-precision product, floored.
std::size_t At(std::size_t count, float share) {
    // Of 10 entries, a share of 0.4 gives index 4 and 0.8 gives 8. A single entry gives index 0
    // for any share below one, so the result stays inside a list that is not empty.
    return static_cast<std::size_t>(std::floor(static_cast<float>(count) * share));
}

// The limit itself is outside: with a tolerance of 10, a difference of 9 is near and one of 10 is
// not. The subtraction is done in 64 bits because the untouched bounds hold the two ends of int32,
// whose difference would overflow.
bool Near(int32_t a, int32_t b, int tolerance) {
    return std::abs(static_cast<int64_t>(a) - static_cast<int64_t>(b)) < tolerance;
}

// Empty pieces are kept: "1__2" parted at '_' gives three, and an empty text gives one. The pieces
// are views into the given text and must not outlive it.
std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        pieces.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return pieces;
        start = end + 1;
    }
}

/// Decimal, with blanks around it. A plus sign can't come, since it parts the groups.
std::optional<int32_t> ReadInt(std::string_view text) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    // A leading minus is read. The number has to reach the end of the trimmed text, so "12x" gives
    // nothing, as does a value beyond int32.
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

// NaN is dealt with first, since clamping would let it through and converting it to an integer is
// undefined. Clamping keeps the conversion in range for the infinities too. In the default
// rounding mode 2.5 gives 2 and 3.5 gives 4.
int32_t LevelSharedMeshesPool::ToInt(float value) {
    constexpr auto lowest = static_cast<float>(std::numeric_limits<int32_t>::min());
    constexpr auto highest = 2147483520.0f;  // the largest float below 2^31
    if (std::isnan(value)) return 0;
    return static_cast<int32_t>(std::nearbyint(std::clamp(value, lowest, highest)));
}

// A mesh without vertices is still valid: its samples stay 0 and its bounds stay inverted, the
// minimum at the highest int32 and the maximum at the lowest.
MeshFingerprint::MeshFingerprint(const Engine::Mesh& mesh) : isValid(true) {
    const auto& positions = mesh.Read().positions;
    vertexCount = static_cast<int32_t>(positions.size());
    if (!positions.empty()) {
        const std::array<std::array<int32_t*, 3>, 3> samples{
            {{&vertex0x, &vertex0y, &vertex0z}, {&vertex1x, &vertex1y, &vertex1z}, {&vertex2x, &vertex2y, &vertex2z}}};
        // For 10 vertices these are the indices 0, 4 and 8.
        const std::array<std::size_t, 3> at{0, At(positions.size(), 0.4f), At(positions.size(), 0.8f)};
        for (std::size_t i = 0; i < samples.size(); ++i) {
            for (int axis = 0; axis < 3; ++axis) *samples[i][axis] = Quantised(positions[at[i]][axis], vPrecision);
        }
    }
    subMeshCount = static_cast<int32_t>(mesh.Read().submeshes.size());
    if (const auto& uvs = mesh.Read().uvs; !uvs.empty()) {
        const std::array<std::array<int32_t*, 2>, 3> samples{{{&uv0x, &uv0y}, {&uv1x, &uv1y}, {&uv2x, &uv2y}}};
        // Unlike the vertices, the first sample is not the first entry: of 20 coordinates, numbers
        // 2, 8 and 16 are taken.
        const std::array<std::size_t, 3> at{At(uvs.size(), 0.1f), At(uvs.size(), 0.4f), At(uvs.size(), 0.8f)};
        for (std::size_t i = 0; i < samples.size(); ++i) {
            *samples[i][0] = Quantised(uvs[at[i]].x, uPrecision);
            *samples[i][1] = Quantised(uvs[at[i]].y, uPrecision);
        }
    }
    std::size_t indexCount = 0;
    for (const auto& submesh : mesh.Read().submeshes) indexCount += submesh.size();
    trisLenght = static_cast<int32_t>(indexCount);
    if (indexCount > 0) {
        // Empty submeshes are passed over from both ends. A total above zero means that both
        // searches find a list, so neither result needs a test. Submeshes {}, {5, 1, 2} and {7, 8,
        // 9} give 5 and 9.
        const auto first = std::ranges::find_if(mesh.Read().submeshes, [](const auto& list) { return !list.empty(); });
        const auto last = std::ranges::find_if(mesh.Read().submeshes.rbegin(), mesh.Read().submeshes.rend(),
                                               [](const auto& list) { return !list.empty(); });
        tris0 = static_cast<int32_t>(first->front());
        tris1 = static_cast<int32_t>(last->back());
    }
    // The bounds are taken over the quantised values, so they carry the same rounding as the
    // samples.
    for (const auto& position : positions) {
        const int32_t x = Quantised(position.x, vPrecision);
        const int32_t y = Quantised(position.y, vPrecision);
        const int32_t z = Quantised(position.z, vPrecision);
        vertexMinX = std::min(vertexMinX, x), vertexMaxX = std::max(vertexMaxX, x);
        vertexMinY = std::min(vertexMinY, y), vertexMaxY = std::max(vertexMaxY, y);
        vertexMinZ = std::min(vertexMinZ, z), vertexMaxZ = std::max(vertexMaxZ, z);
    }
}

MeshFingerprint::MeshFingerprint(std::string_view stringFingerprint) : isValid(true) {
    // Returns ahead of the log at the end, and without reading the numbers behind the mark: the
    // fields keep their defaults.
    if (stringFingerprint.starts_with(invalidMark)) {
        isValid = false;
        return;
    }
    const std::vector<std::string_view> groups = SplitAt(stringFingerprint, '+');
    if (groups.size() == groupCount) {
        // The fields of each group; a group that does not read leaves its fields as they are.
        const std::array<std::vector<int32_t*>, groupCount> fields{{
            {&vertexCount},
            {&vertex0x, &vertex0y, &vertex0z},
            {&vertex1x, &vertex1y, &vertex1z},
            {&vertex2x, &vertex2y, &vertex2z},
            {&subMeshCount},
            {&uv0x, &uv0y},
            {&uv1x, &uv1y},
            {&uv2x, &uv2y},
            {&trisLenght},
            {&tris0, &tris1},
            {&vertexMinX, &vertexMinY, &vertexMinZ},
            {&vertexMaxX, &vertexMaxY, &vertexMaxZ},
        }};
        for (std::size_t group = 0; group < groupCount; ++group) {
            const auto& targets = fields[group];
            // A group of one value is not parted, so "3_4" in place of a count fails in `ReadInt`
            // and not at the size test below.
            const std::vector<std::string_view> values =
                targets.size() == 1 ? std::vector{groups[group]} : SplitAt(groups[group], '_');
            if (values.size() != targets.size()) {
                isValid = false;
                // The later groups are still read, so an invalid fingerprint may hold some of its
                // numbers.
                continue;
            }
            for (std::size_t i = 0; i < values.size(); ++i) {
                if (const auto value = ReadInt(values[i])) {
                    *targets[i] = *value;
                } else {
                    isValid = false;
                }
            }
        }
    } else {
        isValid = false;
    }
    if (!isValid) Engine::Log::Error("Invalid MeshFingerprint for {}", stringFingerprint);
}

std::string MeshFingerprint::ToString() const {
    return fmt::format("{}{}+{}_{}_{}+{}_{}_{}+{}_{}_{}+{}+{}_{}+{}_{}+{}_{}+{}+{}_{}+{}_{}_{}+{}_{}_{}",
                       isValid ? "" : invalidMark, vertexCount, vertex0x, vertex0y, vertex0z, vertex1x, vertex1y,
                       vertex1z, vertex2x, vertex2y, vertex2z, subMeshCount, uv0x, uv0y, uv1x, uv1y, uv2x, uv2y,
                       trisLenght, tris0, tris1, vertexMinX, vertexMinY, vertexMinZ, vertexMaxX, vertexMaxY,
                       vertexMaxZ);
}

// Counts and the first and last triangle index must agree exactly; samples and bounds may be up to
// 9 steps apart. Nearness does not carry over: values 0, 9 and 18 match their neighbours, yet the
// first does not match the last.
bool MeshFingerprint::Equals(const MeshFingerprint& other) const {
    if (!isValid) return false;
    const auto near = [](const std::initializer_list<std::pair<int32_t, int32_t>> pairs, int tolerance) {
        return std::ranges::all_of(pairs, [&](const auto& pair) { return Near(pair.first, pair.second, tolerance); });
    };
    return vertexCount == other.vertexCount &&
           near({{vertex0x, other.vertex0x},
                 {vertex0y, other.vertex0y},
                 {vertex0z, other.vertex0z},
                 {vertex1x, other.vertex1x},
                 {vertex1y, other.vertex1y},
                 {vertex1z, other.vertex1z},
                 {vertex2x, other.vertex2x},
                 {vertex2y, other.vertex2y},
                 {vertex2z, other.vertex2z}},
                vTolerance) &&
           subMeshCount == other.subMeshCount &&
           near({{uv0x, other.uv0x},
                 {uv0y, other.uv0y},
                 {uv1x, other.uv1x},
                 {uv1y, other.uv1y},
                 {uv2x, other.uv2x},
                 {uv2y, other.uv2y}},
                uTolerance) &&
           trisLenght == other.trisLenght && tris0 == other.tris0 && tris1 == other.tris1 &&
           near({{vertexMinX, other.vertexMinX},
                 {vertexMinY, other.vertexMinY},
                 {vertexMinZ, other.vertexMinZ},
                 {vertexMaxX, other.vertexMaxX},
                 {vertexMaxY, other.vertexMaxY},
                 {vertexMaxZ, other.vertexMaxZ}},
                vTolerance);
}

}  // namespace Vessa
