#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

/// Data that can't be used. The message names the file and the place in it.
class DataError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// A JSON value whose objects keep their order. Copies and lookups share one document, and a value knows
/// where in it it stands. Reading a value as the wrong type throws `DataError`.
class Json {
public:
    Json() = default;
    Json(bool value);
    Json(std::int64_t value);
    template <std::integral Integer>
    Json(Integer value) : Json(static_cast<std::int64_t>(value)) {}
    /// Written in the fewest digits that read back as the same float.
    Json(float value);
    Json(double value);
    Json(std::string_view value);
    Json(const std::string& value) : Json(std::string_view(value)) {}
    Json(const char* value) : Json(std::string_view(value)) {}

    // Overloads, not default arguments: a default would have every file that includes this one compile the vector.
    static Json Object();
    static Json Object(const std::vector<std::pair<std::string_view, Json>>& members);
    static Json Array();
    static Json Array(const std::vector<Json>& elements);
    /// `source` names the text in errors. Comments are allowed.
    static Json Parse(std::string_view text, std::string_view source = "JSON");
    static std::optional<Json> TryParse(std::string_view text);

    [[nodiscard]] bool IsNull() const;
    [[nodiscard]] bool IsBool() const;
    [[nodiscard]] bool IsNumber() const;
    [[nodiscard]] bool IsInteger() const;
    [[nodiscard]] bool IsString() const;
    [[nodiscard]] bool IsArray() const;
    [[nodiscard]] bool IsObject() const;

    [[nodiscard]] bool AsBool() const;
    [[nodiscard]] int AsInt() const;
    [[nodiscard]] std::int64_t AsInt64() const;
    [[nodiscard]] float AsFloat() const;
    [[nodiscard]] double AsDouble() const;
    [[nodiscard]] std::string AsString() const;

    /// Elements of an array or members of an object; 0 for anything else.
    [[nodiscard]] std::size_t Size() const;
    [[nodiscard]] bool Has(std::string_view key) const;
    /// Null when there is no such member.
    Json operator[](std::string_view key) const;
    /// Throws when there is no such member or element.
    [[nodiscard]] Json At(std::string_view key) const;
    [[nodiscard]] Json At(std::size_t index) const;
    /// Null counts as an empty array or object.
    [[nodiscard]] std::vector<Json> Elements() const;
    [[nodiscard]] std::vector<std::pair<std::string, Json>> Members() const;

    // These change only this value, never the copies of it. Null turns into an object or array.
    Json& Set(std::string_view key, const Json& value);
    Json& Remove(std::string_view key);
    Json& Append(const Json& value);

    /// A copy in which each string "$name" has become that member of `values`, as has each "${name}" inside a string.
    [[nodiscard]] Json Substituted(const Json& values) const;
    /// A copy with the members of `patch` laid over it, object within object; a null in the patch removes.
    [[nodiscard]] Json Merged(const Json& patch) const;

    /// Compact unless an indent is given.
    [[nodiscard]] std::string Dump(int indent = -1) const;
    /// Like "Prefabs/Game.json: /children/2/Rigidbody".
    [[nodiscard]] std::string Place() const;
    [[noreturn]] void Fail(std::string_view problem) const;

    bool operator==(const Json& other) const;

private:
    struct Document;
    struct Access;

    std::shared_ptr<Document> document;
    const void* node = nullptr;
};

}  // namespace Engine
