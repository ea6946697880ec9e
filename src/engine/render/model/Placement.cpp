/*
 * Builds the lists of matrices that place copies, and the evenly spread directions that a repeat
 * over a sphere uses. ReadPlacements starts from one matrix and multiplies the list by "at", by
 * each "repeat" and by the mirror letters, in that order. New matrices go on the left, so each
 * step acts around all that was built before it. Jitter comes before the mirrors and changes the
 * copies in place, without adding to them.
 */
#include "engine/render/model/Placement.h"

#include "engine/render/Noise.h"

namespace Engine {
namespace {

using Matrices = std::vector<Matrix4>;

// As a divisor it gives a yaw of 360 / 1.618, about 222.5°, which is 137.5° the other way round.
constexpr float golden = std::numbers::phi_v<float>;

/// Each of `outer` applied after each of `inner`.
Matrices Nested(const Matrices& outer, const Matrices& inner) {
    // Copies of the first outer matrix come first. Jitter draws its numbers by index, so this
    // order decides which copy gets which offset.
    Matrices all;
    for (const Matrix4& second : outer) {
        for (const Matrix4& first : inner) all.push_back(second * first);
    }
    return all;
}

/// Adds a direction with every choice of signs and every rotation of its coordinates.
void AddSymmetric(std::vector<Vector3>& directions, Vector3 seed) {
    // Three rotations by eight signs make 24 candidates. Zeros and equal coordinates make
    // duplicates, which are dropped: (0, 1, 0) leaves 6, (1, 1, 1) leaves 8 and (0, 1, golden)
    // leaves 12.
    for (int turn = 0; turn < 3; ++turn, seed = Vector3(seed.z, seed.x, seed.y)) {
        for (unsigned signs = 0; signs < 8; ++signs) {
            const Vector3 flip(signs & 1U ? -1 : 1, signs & 2U ? -1 : 1, signs & 4U ? -1 : 1);
            const Vector3 direction = Math::Normalized(seed * flip);
            if (std::ranges::count(directions, direction) == 0) directions.push_back(direction);
        }
    }
}

/// Turns +y to the direction, and +z towards its nearest neighbour, so that marks on a regular solid line up.
Quaternion Facing(Vector3 direction, const std::vector<Vector3>& all) {
    // The direction itself scores -2, below the dot product of any two unit vectors, so it wins
    // only when it is alone.
    const Vector3 neighbour = *std::ranges::max_element(
        all, {}, [&](const Vector3& other) { return other == direction ? -2.0f : Math::dot(other, direction); });
    // Zero for a lone direction and for an opposite pair, where no sideways heading exists. Any
    // turn that brings +y to the direction then does.
    const Vector3 towards = Math::Normalized(Math::ProjectOnPlane(neighbour, direction));
    return towards == Math::zero ? Math::FromToRotation(Math::up, direction) : Math::LookRotation(towards, direction);
}

Matrices ReadRepeat(ModelNode& repeat, size_t most) {
    const int count = repeat.Count("count", 0);
    // A negative count would turn into a huge size_t, so this test stops it too.
    if (static_cast<size_t>(count) > most) repeat["count"].Fail(fmt::format("\"count\" may be at most {}", most));
    Matrices copies;
    // This branch leaves "step", "around" and the other keys below unread, for RejectUnusedKeys in
    // ReadPlacements to find.
    if (repeat.Get("sphere", false)) {
        const std::vector<Vector3> directions = SpreadDirections(count);
        for (const Vector3& direction : directions) copies.push_back(glm::mat4_cast(Facing(direction, directions)));
        return copies;
    }
    const Vector3 step = repeat.Get("step", Math::zero);
    const Vector3 axis = repeat.Axis("around", Math::zero);
    const float angle = repeat.Get("angle", 360.0f / static_cast<float>(count));
    const float growth = repeat.Length("grow", 1.0f);
    // Places run symmetrically about 0 when centred: 4 copies stand at -1.5, -0.5, 0.5 and 1.5.
    const float first = repeat.Get("centered", false) ? -0.5f * static_cast<float>(count - 1) : 0.0f;
    for (int i = 0; i < count; ++i) {
        const float place = first + static_cast<float>(i);
        const Quaternion turn = axis == Math::zero ? Math::identity : Math::AngleAxis(angle * place, axis);
        // Growth goes by index, not by place, so the first copy keeps its size even in a centred
        // row: 0.5 gives 1, 0.5, 0.25.
        copies.push_back(Math::Compose(step * place, turn, Vector3(std::pow(growth, static_cast<float>(i)))));
    }
    return copies;
}

/// Moves, turns and sizes each copy about its own origin, by up to the given amounts either way.
void Jitter(Matrices& copies, ModelNode& jitter) {
    const Vector3 position = jitter.Get("position", Math::zero);
    const Vector3 rotation = jitter.Get("rotation", Math::zero);
    const float scale = jitter.Get("scale", 0.0f);
    const int seed = jitter.Get("seed", 0);
    for (int i = 0; i < std::ssize(copies); ++i) {
        const auto draw = [&](int which) { return Noise::Hash(i, which, seed) * 2.0f - 1.0f; };
        // Multiplied on the right, so the turn and size act before the copy's own placement. The
        // offset below is added to the translation column instead, so the copy's rotation and
        // scale don't affect it.
        copies[i] *= Math::Compose(Math::zero, Math::Euler(rotation * Vector3(draw(0), draw(1), draw(2))),
                                   Vector3(1.0f + scale * draw(3)));
        copies[i][3] += Vector4(position * Vector3(draw(4), draw(5), draw(6)), 0.0f);
    }
    jitter.RejectUnusedKeys();
}

}  // namespace

std::vector<Matrix4> ReadPlacements(ModelNode& node, size_t most) {
    // Checked before each list is multiplied out, so that no list of copies grows past it.
    const auto nest = [&](const Json& cause, const Matrices& outer, const Matrices& inner) {
        // Dividing avoids an overflowing product. With most = 100 and 8 outer matrices, 12 inner
        // ones pass and 13 fail.
        if (!outer.empty() && inner.size() > most / outer.size()) {
            cause.Fail(fmt::format("this makes more than {} copies", most));
        }
        return Nested(outer, inner);
    };
    Matrices copies{Math::Compose(node.Get("position", Math::zero), node.Get("rotation", Math::identity),
                                  node.Get("scale", Math::one))};
    Matrices places;
    for (const Json& place : node["at"].Elements())
        places.push_back(Math::Compose(ValueOf<Vector3>(place), Math::identity));
    // Nesting an empty list would leave no copies, so without places the single matrix stays.
    if (!places.empty()) copies = nest(node["at"], places, copies);

    for (const Json& entry : node.List("repeat")) {
        ModelNode repeat(entry);
        copies = nest(entry, ReadRepeat(repeat, most), copies);
        repeat.RejectUnusedKeys();
    }
    if (const Json entry = node["jitter"]; !entry.IsNull()) {
        ModelNode jitter(entry);
        Jitter(copies, jitter);
    }
    // Each letter doubles the list, so "xz" gives four times the copies. Jittered copies are
    // reflected as they are, which keeps the halves alike.
    for (const char axis : node.Get("mirror", std::string())) {
        if (axis < 'x' || axis > 'z') node.Fail("\"mirror\" takes the letters x, y and z");
        Matrix4 mirror(1.0f);
        mirror[axis - 'x'] *= -1.0f;
        copies = nest(node["mirror"], {Matrix4(1.0f), mirror}, copies);
    }
    return copies;
}

std::vector<Vector3> SpreadDirections(int count) {
    if (count == 2) return {Math::up, Math::down};
    std::vector<Vector3> directions;
    // Larger sets are sums of smaller ones: 14 = 6 + 8, 20 = 8 + 12 and 32 = 8 + 12 + 12. The loop
    // below then finds the list full and adds nothing.
    if (count == 6 || count == 14) AddSymmetric(directions, Math::up);
    if (count == 8 || count == 14 || count == 20 || count == 32) AddSymmetric(directions, Math::one);
    if (count == 12 || count == 32) AddSymmetric(directions, {0.0f, 1.0f, golden});
    if (count == 20 || count == 32) AddSymmetric(directions, {0.0f, golden, 1.0f / golden});
    // Any other number winds from pole to pole by the golden angle.
    for (int i = 0; std::ssize(directions) < count; ++i) {
        // Heights are the middles of equal bands, which hold equal areas of the sphere: 4
        // directions get 0.75, 0.25, -0.25 and -0.75.
        const float height = 1.0f - (2.0f * static_cast<float>(i) + 1.0f) / static_cast<float>(count);
        const float yaw = 360.0f / golden * static_cast<float>(i);
        directions.push_back(Math::Euler(-std::asin(height) * Math::radToDeg, yaw, 0.0f) * Math::forward);
    }
    return directions;
}

}  // namespace Engine
