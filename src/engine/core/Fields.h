#pragma once

#include <array>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/DateTime.h"
#include "engine/core/Enum.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"

namespace Engine {

class CloneMap;
class SceneObject;
struct Rect;

/// What reading a field needs besides its JSON.
struct ReadContext {
    /// Content is strict, so that a misspelt field is an error. Saved records skip what they don't know.
    bool strict = true;
    /// Given for saved records: a field that can't be used (of the wrong type, null, out of its range) keeps the value
    /// it had, and is named here with what was wrong ("coins: expected a number"); the rest is read.
    std::vector<std::string>* problems = nullptr;
    /// Where references are looked up: below the component's own object first, then in all of its template.
    SceneObject* object = nullptr;
    SceneObject* templateRoot = nullptr;
};

/// How values of a type are read and written. A specialisation has
///     static void Read(T&, const Json&, const ReadContext&);
///     static Json Write(const T&);
///     static void Remap(T&, const CloneMap&);  // only if it holds references into the scene
template <class T>
struct FieldTraits;

/// `FieldTraits` with the type taken out.
struct FieldType {
    void (*read)(void* value, const Json& json, const ReadContext& context);
    Json (*write)(const void* value);
    void (*copy)(void* target, const void* source, const CloneMap& clones);
    /// Whether null is one of its values, as for an optional.
    bool isNullable;
};

template <class T>
inline constexpr bool isNullableField = std::same_as<T, Json>;
template <class T>
inline constexpr bool isNullableField<std::optional<T>> = true;

template <class T>
void RemapField(T& value, const CloneMap& clones) {
    if constexpr (requires { FieldTraits<T>::Remap(value, clones); }) FieldTraits<T>::Remap(value, clones);
}

template <class T>
struct FieldTypeOf {
    static const FieldType type;
};

template <class T>
const FieldType FieldTypeOf<T>::type{
    [](void* value, const Json& json, const ReadContext& context) {
        FieldTraits<T>::Read(*static_cast<T*>(value), json, context);
    },
    [](const void* value) { return FieldTraits<T>::Write(*static_cast<const T*>(value)); },
    [](void* target, const void* source, const CloneMap& clones) {
        if (target != source) *static_cast<T*>(target) = *static_cast<const T*>(source);
        RemapField(*static_cast<T*>(target), clones);
    },
    isNullableField<T>};

/// The values that a number (a date's ticks, each number of a list) may take; one outside them can't be used.
struct Range {
    double least;
    double most = std::numeric_limits<double>::infinity();
};

/// Counts, and the ticks of a date: nothing below zero. An int's own end is its most.
inline constexpr Range fromZero{0.0};

/// The list of an object's fields, filled by its `Describe`: `fields("force", force)("blades", blades);`.
/// That one list serves templates, cloning, saved records and inspection, so it names the same members every time.
class Fields {
public:
    struct Field {
        std::string_view name;
        void* value;
        const FieldType* type;
        std::optional<Range> range;
    };

    // Made in Fields.cpp, so that the files that list fields don't each compile the vector's code.
    Fields();
    Fields(const Fields& other);
    Fields(Fields&& other) noexcept;
    Fields& operator=(const Fields& other);
    Fields& operator=(Fields&& other) noexcept;
    ~Fields();

    template <class T>
    static Fields Of(T& object) {
        Fields fields;
        object.Describe(fields);
        return fields;
    }

    template <class T>
    Fields& operator()(std::string_view name, T& value) {
        return Add(name, &value, FieldTypeOf<T>::type, std::nullopt);
    }
    template <class T>
    Fields& operator()(std::string_view name, T& value, Range range) {
        return Add(name, &value, FieldTypeOf<T>::type, range);
    }

    /// Overwrites the fields that `json` holds, in the order they were listed.
    void Read(const Json& json, const ReadContext& context = {}) const;
    [[nodiscard]] Json Write() const;
    /// Takes the values of another object of the same type; references to originals become references to their clones.
    void CopyFrom(const Fields& source, const CloneMap& clones) const;

    [[nodiscard]] const std::vector<Field>& List() const { return list; }

private:
    Fields& Add(std::string_view name, void* value, const FieldType& type, std::optional<Range> range);

    std::vector<Field> list;
};

template <class T>
void ReadValue(T& value, const Json& json, const ReadContext& context = {}) {
    FieldTraits<T>::Read(value, json, context);
}

/// `json` as a `T`, or `fallback` where it is absent.
template <class T>
T ValueOf(const Json& json, T fallback = {}) {
    if (!json.IsNull()) ReadValue(fallback, json);
    return fallback;
}

template <class T>
Json WriteValue(const T& value) {
    return FieldTraits<T>::Write(value);
}

// Plain values. A vector is a list, or one number for all its components; a rotation is a list of Euler angles;
// a colour is "RRGGBB", "RRGGBBAA" or a list; a date is its ticks, or "2027-01-15T12:00:00Z"; a `Json` is kept as it
// is.

template <class T, class... Types>
concept OneOf = (std::same_as<T, Types> || ...);

template <class T>
concept PlainField = OneOf<T, bool, int, unsigned, std::int64_t, float, double, std::string, Vector2, Vector3, Vector4,
                           Vector2Int, Quaternion, Color, Rect, DateTime, Json>;

/// What the plain types share, compiled once for each of them in Fields.cpp. A class of its own, since some compilers
/// cannot yet define the members of a constrained specialization outside it.
template <class T>
struct PlainFieldTraits {
    static void Read(T& value, const Json& json, const ReadContext& context);
    static Json Write(const T& value);
};

template <PlainField T>
struct FieldTraits<T> : PlainFieldTraits<T> {};

// The commonest are compiled once.
extern template struct FieldTypeOf<bool>;
extern template struct FieldTypeOf<int>;
extern template struct FieldTypeOf<float>;
extern template struct FieldTypeOf<std::string>;
extern template struct FieldTypeOf<Vector2>;
extern template struct FieldTypeOf<Vector3>;
extern template struct FieldTypeOf<Color>;

int ReadEnumValue(const Json& json, const std::vector<EnumEntry>& entries);

/// Read by name or number, written as a number.
template <class E>
requires std::is_enum_v<E>
struct FieldTraits<E> {
    static void Read(E& value, const Json& json, const ReadContext&) {
        value = static_cast<E>(ReadEnumValue(json, EnumEntries<E>()));
    }
    static Json Write(E value) { return static_cast<int>(value); }
};

/// Anything with a `Describe`. It may also have `OnBeforeSerialize` and `OnAfterDeserialize`.
template <class T>
requires requires(T& object, Fields& fields) {
    object.Describe(fields);
}
struct FieldTraits<T> {
    static void Read(T& object, const Json& json, const ReadContext& context) {
        Fields::Of(object).Read(json, context);
        if constexpr (requires { object.OnAfterDeserialize(); }) object.OnAfterDeserialize();
    }
    static Json Write(const T& constant) {
        T& object = const_cast<T&>(constant);  // One `Describe` serves reading and writing, so it can't be const.
        if constexpr (requires { object.OnBeforeSerialize(); }) object.OnBeforeSerialize();
        return Fields::Of(object).Write();
    }
    static void Remap(T& object, const CloneMap& clones) {
        const Fields fields = Fields::Of(object);
        fields.CopyFrom(fields, clones);
    }
};

/// What lists of any kind share.
template <class List>
struct ListFieldTraits {
    using Element = typename List::value_type;

    static Json Write(const List& list) {
        Json json = Json::Array();
        for (const Element& element : list) json.Append(WriteValue(element));
        return json;
    }
    static void Remap(List& list, const CloneMap& clones) requires(!PlainField<Element>) {
        for (Element& element : list) RemapField(element, clones);
    }
};

template <class T>
struct FieldTraits<std::vector<T>> : ListFieldTraits<std::vector<T>> {
    static void Read(std::vector<T>& list, const Json& json, const ReadContext& context) {
        list.clear();
        for (const Json& item : json.Elements()) {
            T element{};
            ReadValue(element, item, context);
            list.push_back(std::move(element));
        }
    }
};

template <class T, std::size_t size>
struct FieldTraits<std::array<T, size>> : ListFieldTraits<std::array<T, size>> {
    static void Read(std::array<T, size>& list, const Json& json, const ReadContext& context) {
        if (json.Size() != size) json.Fail("expected a list of " + std::to_string(size));
        for (std::size_t i = 0; i < size; ++i) ReadValue(list[i], json.At(i), context);
    }
};

/// Members that `json` does not name are kept.
template <class T, class Compare>
struct FieldTraits<std::map<std::string, T, Compare>> {
    using Map = std::map<std::string, T, Compare>;

    static void Read(Map& map, const Json& json, const ReadContext& context) {
        for (const auto& [key, item] : json.Members()) ReadValue(map[key], item, context);
    }
    static Json Write(const Map& map) {
        Json json = Json::Object();
        for (const auto& [key, value] : map) json.Set(key, WriteValue(value));
        return json;
    }
    static void Remap(Map& map, const CloneMap& clones) {
        for (auto& entry : map) RemapField(entry.second, clones);
    }
};

template <class T>
struct FieldTraits<std::optional<T>> {
    static void Read(std::optional<T>& value, const Json& json, const ReadContext& context) {
        if (json.IsNull()) return value.reset();
        if (!value) value = T{};
        ReadValue(*value, json, context);
    }
    static Json Write(const std::optional<T>& value) { return value ? WriteValue(*value) : Json(); }
    static void Remap(std::optional<T>& value, const CloneMap& clones) {
        if (value) RemapField(*value, clones);
    }
};

}  // namespace Engine
