#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/render/model/Outline.h"

namespace Engine {

/// One object of a model's JSON. It remembers which keys were asked for, so that a misspelt one is an error.
class ModelNode {
public:
    explicit ModelNode(Json json);

    /// Null when it is absent.
    Json operator[](std::string_view key);
    template <class T>
    T Get(std::string_view key, T fallback) {
        return ValueOf((*this)[key], fallback);
    }
    /// A whole number from `least` to `most`: a count sets how much is made, which must not be without end.
    int Count(std::string_view key, int fallback, int least = 1, int most = 1000);
    /// A number above zero.
    float Length(std::string_view key, float fallback);
    /// "x", "y", "z", any of them after a "-", or a vector.
    Vector3 Axis(std::string_view key, Vector3 fallback = Math::up);
    /// The elements of a list, or the one value that stands for it.
    std::vector<Json> List(std::string_view key);
    /// From "points", "star" or "sides", with "symmetric", "smooth" and "round".
    Outline ReadOutline(bool closed);
    /// A list of two or more points, and a key that says into how many pieces each span is smoothed.
    std::vector<Vector3> ReadPath(std::string_view key, std::string_view smoothKey);

    [[noreturn]] void Fail(std::string_view problem) const { json.Fail(problem); }
    void RejectUnusedKeys() const;

private:
    Json json;
    std::vector<std::string_view> used;
};

}  // namespace Engine
