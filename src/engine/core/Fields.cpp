/*
 * Moves an object's listed fields to and from JSON, and from one object to another, through the
 * read, write and copy functions held for each field. `Read` goes through the list in order,
 * checks each range after the value is stored, and either lets the first error out or, given a
 * list of problems, restores the field and goes on. The readers and writers of the plain types are
 * defined and instantiated here, and a reader reports bad input through `Json::Fail`.
 */
#include "engine/core/Fields.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Rect.h"

namespace Engine {
namespace {

// A lone number fills every component, so 2 reads as (2, 2, 2) for a `Vector3`. Otherwise the
// count must match exactly; a short list is not padded.
template <class Vector>
Vector ReadVector(const Json& json) {
    using Scalar = typename Vector::value_type;
    if (json.IsNumber()) return Vector(ValueOf<Scalar>(json));
    if (std::cmp_not_equal(json.Size(), Vector::length()))
        json.Fail(fmt::format("expected a list of {} numbers", Vector::length()));
    Vector vector;
    for (int i = 0; i < Vector::length(); ++i) ReadValue(vector[i], json.At(static_cast<std::size_t>(i)));
    return vector;
}

template <class Vector>
Json WriteVector(const Vector& vector) {
    Json json;
    for (int i = 0; i < Vector::length(); ++i) json.Append(vector[i]);
    return json;
}

Color ReadColor(const Json& json) {
    if (json.IsString()) {
        if (const auto color = Color::Parse(json.AsString())) return *color;
        json.Fail("expected a colour like \"FFB21E\"");
    }
    // Three numbers get an alpha of 1, so [1, 0, 0] is opaque. A lone number goes to the
    // four-channel reader and sets alpha too: 0.5 gives 0.5 in all four.
    const Vector4 channels = json.Size() == 3 ? Vector4(ReadVector<Vector3>(json), 1.0f) : ReadVector<Vector4>(json);
    return {channels.x, channels.y, channels.z, channels.w};
}

DateTime ReadDate(const Json& json) {
    if (!json.IsString()) return {json.AsInt64()};
    if (const auto date = DateTime::Parse(json.AsString())) return *date;
    json.Fail("expected a date like \"2027-01-15T12:00:00Z\"");
}

}  // namespace

Fields::Fields() = default;
Fields::Fields(const Fields& other) = default;
Fields::Fields(Fields&& other) noexcept = default;
Fields& Fields::operator=(const Fields& other) = default;
Fields& Fields::operator=(Fields&& other) noexcept = default;
Fields::~Fields() = default;

// Keeps the address of the value, not a copy, so the list is good only while the described object
// stays where it is. Reserving 16 does nothing once there is that much room; up to 16 fields take
// one allocation.
Fields& Fields::Add(std::string_view name, void* value, const FieldType& type, std::optional<Range> range) {
    constexpr std::size_t usualCount = 16;
    list.reserve(usualCount);
    list.push_back({name, value, &type, range});
    return *this;
}

namespace {

// A list is within the range only if all its elements are: for 0..1, [0.5, 2] fails because of the
// 2. What is neither a list nor a number passes.
bool IsWithin(const Json& written, const Range& range) {
    if (written.IsArray())
        return std::ranges::all_of(written.Elements(), [&](const Json& e) { return IsWithin(e, range); });
    return !written.IsNumber() || (written.AsDouble() >= range.least && written.AsDouble() <= range.most);
}

void ReadField(const Fields::Field& field, const Json& json, const ReadContext& context) {
    // Null must be refused before the reader sees it, since the string reader would turn it into
    // an empty string and the old value would be lost.
    if (context.problems && json.IsNull() && !field.type->isNullable) json.Fail("expected a value, not null");
    field.type->read(field.value, json, context);
    // The range is checked on the written form, so a date given as text is compared by its ticks.
    // By then the field already holds the new value; on failure it is the caller that puts the old
    // one back.
    if (field.range && !IsWithin(field.type->write(field.value), *field.range)) {
        const Range& range = *field.range;
        json.Fail(std::isinf(range.most)
                      ? fmt::format("the number is below {}", range.least)
                      : fmt::format("the number is out of its range {}..{}", range.least, range.most));
    }
}

/// "coins: expected a number" of "save.json: /coins: expected a number".
std::string FieldProblem(const DataError& error) {
    const std::string_view message = error.what();
    // In "save.json: /coins: expected a number" the match is at 9, and skipping its three
    // characters leaves the text from "coins" on. A message without a path is kept whole.
    const std::size_t path = message.find(": /");
    return std::string(path == std::string_view::npos ? message : message.substr(path + 3));
}

}  // namespace

void Fields::Read(const Json& json, const ReadContext& context) const {
    if (!json.IsObject()) json.Fail("expected an object");
    std::size_t known = 0;
    for (const Field& field : list) {
        if (!json.Has(field.name)) continue;
        ++known;
        if (!context.problems) {
            ReadField(field, json[field.name], context);
            continue;
        }
        // A field that can't be used goes back to what it held, and the others are still read.
        const Json before = field.type->write(field.value);
        try {
            ReadField(field, json[field.name], context);
        } catch (const DataError& error) {
            // Calls the type's reader directly, not `ReadField`, so an earlier value that was
            // itself null or out of range is not refused here. A list needs this even when only
            // its third element was bad, as its reader had already cleared it.
            field.type->read(field.value, before, context);
            context.problems->push_back(FieldProblem(error));
        }
    }
    // Equal counts mean that every member was recognised, given that no name is listed twice. With
    // fields "force" and "blades", a JSON of "force" and "blade" gives 1 against 2, and the search
    // below fails at "blade". The known fields have been read by then.
    if (!context.strict || known == json.Size()) return;

    std::vector<std::string_view> names;
    for (const Field& field : list) names.push_back(field.name);
    for (const auto& [key, value] : json.Members()) {
        if (std::ranges::find(names, key) != names.end()) continue;
        value.Fail(fmt::format("unknown field; there are: {}", fmt::join(names, ", ")));
    }
}

Json Fields::Write() const {
    Json json = Json::Object();
    for (const Field& field : list) json.Set(field.name, field.type->write(field.value));
    return json;
}

// Fields are paired by position, so both lists must come from the same `Describe`; `at` throws if
// the source is shorter. Passing a list as its own source skips the assignment and only remaps
// references.
void Fields::CopyFrom(const Fields& source, const CloneMap& clones) const {
    for (std::size_t i = 0; i < list.size(); ++i) list[i].type->copy(list[i].value, source.list.at(i).value, clones);
}

// A number is taken as it is, even if no enumerator has it. A name must match exactly, case
// included.
int ReadEnumValue(const Json& json, const std::vector<EnumEntry>& entries) {
    if (!json.IsString()) return json.AsInt();
    const auto entry = std::ranges::find(entries, json.AsString(), &EnumEntry::name);
    if (entry != entries.end()) return entry->value;
    std::vector<std::string_view> names;
    names.reserve(entries.size());
    for (const EnumEntry& known : entries) names.push_back(known.name);
    json.Fail(fmt::format("expected one of: {}", fmt::join(names, ", ")));
}

template <class T>
void PlainFieldTraits<T>::Read(T& value, const Json& json, const ReadContext&) {
    // `bool` has to come before the integers, because `std::integral` holds for it too and
    // `std::in_range` does not accept it.
    if constexpr (std::same_as<T, bool>) {
        value = json.AsBool();
    } else if constexpr (std::integral<T>) {
        // Checked at 64 bits before narrowing: 3000000000 fits an `unsigned` but fails for an
        // `int`, and -1 fails for an `unsigned`.
        if (!std::in_range<T>(json.AsInt64())) json.Fail("the number is out of range");
        value = static_cast<T>(json.AsInt64());
    } else if constexpr (std::same_as<T, float>) {
        value = json.AsFloat();
    } else if constexpr (std::same_as<T, double>) {
        value = json.AsDouble();
    } else if constexpr (std::same_as<T, std::string>) {
        value = json.IsNull() ? std::string() : json.AsString();
    } else if constexpr (std::same_as<T, Quaternion>) {
        value = Math::Euler(ReadVector<Vector3>(json));
    } else if constexpr (std::same_as<T, Color>) {
        value = ReadColor(json);
    } else if constexpr (std::same_as<T, Rect>) {
        const auto numbers = ReadVector<Vector4>(json);
        value = {numbers.x, numbers.y, numbers.z, numbers.w};
    } else if constexpr (std::same_as<T, DateTime>) {
        value = ReadDate(json);
    } else if constexpr (std::same_as<T, Json>) {
        value = json;
    } else {
        value = ReadVector<T>(json);
    }
}

template <class T>
Json PlainFieldTraits<T>::Write(const T& value) {
    if constexpr (std::same_as<T, Quaternion>) {
        return WriteVector(Math::EulerAngles(value));
    } else if constexpr (std::same_as<T, Color>) {
        return WriteVector(Vector4(value.r, value.g, value.b, value.a));
    } else if constexpr (std::same_as<T, Rect>) {
        return WriteVector(Vector4(value.Min(), value.Size()));
    } else if constexpr (std::same_as<T, DateTime>) {
        // Ticks rather than text, so that a `Range` on a date has a number to compare.
        return value.ticks;
    } else if constexpr (OneOf<T, Vector2, Vector3, Vector4, Vector2Int>) {
        return WriteVector(value);
    } else {
        return value;
    }
}

// The bodies above are visible only in this file, so each type in `PlainField` needs its line
// here, or its users fail to link.
template struct PlainFieldTraits<bool>;
template struct PlainFieldTraits<int>;
template struct PlainFieldTraits<unsigned>;
template struct PlainFieldTraits<std::int64_t>;
template struct PlainFieldTraits<float>;
template struct PlainFieldTraits<double>;
template struct PlainFieldTraits<std::string>;
template struct PlainFieldTraits<Vector2>;
template struct PlainFieldTraits<Vector3>;
template struct PlainFieldTraits<Vector4>;
template struct PlainFieldTraits<Vector2Int>;
template struct PlainFieldTraits<Quaternion>;
template struct PlainFieldTraits<Color>;
template struct PlainFieldTraits<Rect>;
template struct PlainFieldTraits<DateTime>;
template struct PlainFieldTraits<Json>;

// These match the `extern template` lines of the header, which stop other files from instantiating
// them; the two lists must change together.
template struct FieldTypeOf<bool>;
template struct FieldTypeOf<int>;
template struct FieldTypeOf<float>;
template struct FieldTypeOf<std::string>;
template struct FieldTypeOf<Vector2>;
template struct FieldTypeOf<Vector3>;
template struct FieldTypeOf<Color>;

}  // namespace Engine
