/*
 * Wraps the library's ordered tree in values that share it: a `Json` holds a shared document and a
 * pointer to one node inside it, so lookups copy no nodes and keep the whole document alive. Reads
 * go through `Access::Of`. Changes go through `Access::Editable`, which first copies the value
 * into a document of its own if the old one is shared. A read of the wrong type ends in `Fail`,
 * which searches the document, and those it was derived from, for the place to put in the
 * `DataError`.
 */
#include "engine/core/Json.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Format.h"

namespace Engine {

using Node = nlohmann::ordered_json;

struct Json::Document {
    Node root;
    std::string source;
    /// For a derived document: the value it was made from, which knows the file.
    Json origin;
};

/// Goes between `Json` and the library's nodes, which the header does not know.
struct Json::Access {
    // A default `Json` has no node and reads as the one static null, so callers need no check of
    // their own.
    static const Node& Of(const Json& json) {
        static const Node null;
        return json.node ? *static_cast<const Node*>(json.node) : null;
    }

    static Json Root(Node root, std::string_view source = {}, const Json& origin = {}) {
        Json json;
        json.document = std::make_shared<Document>(Document{std::move(root), std::string(source), origin});
        // Taken only after the tree has moved into the document, since the pointer must lead to
        // the node that the document keeps.
        json.node = &json.document->root;
        return json;
    }

    static Json Within(const Json& parent, const Node& child) {
        Json json = parent;
        json.node = &child;
        return json;
    }

    // Copies on write. A value may be changed in place only if it is the document's sole holder
    // and stands at its root; otherwise it gets a new document with its old self as origin. A
    // default value has a use count of 0, so it takes the copying branch before its null document
    // is touched.
    static Node& Editable(Json& json) {
        if (json.document.use_count() != 1 || json.node != &json.document->root) json = Root(Of(json), {}, json);
        return json.document->root;
    }
};

namespace {

/// Saves can be edited, and the library copies and writes by recursion.
constexpr int deepestNesting = 200;

// Finds the target by address, not by content, since equal values can stand in many places. The
// path is put together from the inside out as the recursion returns. An array element with a text
// "name" shows that name instead of its index: "/children/Door", not "/children/2".
bool FindPath(const Node& from, const void* target, std::string& path) {
    if (&from == target) return true;
    if (!from.is_structured()) return false;
    for (const auto& item : from.items()) {
        if (!FindPath(item.value(), target, path)) continue;
        const auto name = item.value().find("name");
        const bool named = from.is_array() && name != item.value().end() && name->is_string();
        path.insert(0, "/" + (named ? name->get<std::string>() : item.key()));
        return true;
    }
    return false;
}

void Substitute(Node& node, const Node& values) {
    if (node.is_structured()) {
        for (Node& child : node) Substitute(child, values);
        return;
    }
    if (!node.is_string()) return;
    auto& text = node.get_ref<std::string&>();
    if (text.find('$') == std::string::npos) return;
    // A text that is nothing but "$name" takes over the member itself, so with `speed` at 5,
    // "$speed" becomes the number 5 and not the text "5".
    if (const auto whole = values.find(text.substr(1)); text.front() == '$' && whole != values.end()) {
        node = *whole;
        // The assignment has replaced the string that `text` refers to, so nothing may touch it
        // after this.
        return;
    }
    for (const auto& item : values.items()) {
        const std::string mark = "${" + item.key() + "}";
        for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at)) {
            const std::string value = item.value().is_string() ? item.value().get<std::string>() : item.value().dump();
            text.replace(at, mark.size(), value);
            // Steps past the inserted text; a value that holds its own mark would otherwise be
            // replaced forever.
            at += value.size();
        }
    }
}

}  // namespace

Json::Json(bool value) : Json(Access::Root(value)) {}
Json::Json(std::int64_t value) : Json(Access::Root(value)) {}
// Goes through the shortest text, so 0.1f is stored as 0.1 and not as 0.10000000149.
Json::Json(float value) : Json(ParseNumber<double>(fmt::format("{}", value)).value_or(value)) {}
// JSON can write neither infinity nor NaN, so both become 0.
Json::Json(double value) : Json(Access::Root(std::isfinite(value) ? value : 0.0)) {}
Json::Json(std::string_view value) : Json(Access::Root(std::string(value))) {}

Json Json::Object() {
    return Access::Root(Node::object());
}

Json Json::Object(const std::vector<std::pair<std::string_view, Json>>& members) {
    Json object = Object();
    for (const auto& [key, value] : members) object.Set(key, value);
    return object;
}

Json Json::Array() {
    return Access::Root(Node::array());
}

Json Json::Array(const std::vector<Json>& elements) {
    Json array = Array();
    for (const Json& element : elements) array.Append(element);
    return array;
}

Json Json::Parse(std::string_view text, std::string_view source) {
    const auto limitDepth = [source](int depth, Node::parse_event_t, Node&) {
        // This is no library exception, so it passes the handler below and reaches the caller as
        // it is.
        if (depth > deepestNesting) throw DataError(fmt::format("{}: nested too deeply", source));
        return true;
    };
    try {
        return Access::Root(Node::parse(text, limitDepth, /*allow_exceptions=*/true, /*ignore_comments=*/true), source);
    } catch (const Node::exception& error) {
        const std::string_view message = error.what();
        // Library messages open with a tag such as "[json.exception.parse_error.101]", which is
        // cut off. With no bracket, `npos + 1` wraps to 0 and the whole message stays.
        throw DataError(fmt::format("{}: {}", source, Trim(message.substr(message.find(']') + 1))));
    }
}

std::optional<Json> Json::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const DataError&) {
        return std::nullopt;
    }
}

bool Json::IsNull() const {
    return Access::Of(*this).is_null();
}

bool Json::IsBool() const {
    return Access::Of(*this).is_boolean();
}

bool Json::IsNumber() const {
    return Access::Of(*this).is_number();
}

bool Json::IsInteger() const {
    return Access::Of(*this).is_number_integer();
}

bool Json::IsString() const {
    return Access::Of(*this).is_string();
}

bool Json::IsArray() const {
    return Access::Of(*this).is_array();
}

bool Json::IsObject() const {
    return Access::Of(*this).is_object();
}

bool Json::AsBool() const {
    if (!IsBool()) Fail("expected true or false");
    return Access::Of(*this).get<bool>();
}

int Json::AsInt() const {
    const std::int64_t value = AsInt64();
    if (!std::in_range<int>(value)) Fail("the number is too large");
    return static_cast<int>(value);
}

std::int64_t Json::AsInt64() const {
    const Node& value = Access::Of(*this);
    // The library keeps large positive integers as unsigned; one above the signed range would come
    // out negative.
    if (value.is_number_unsigned() && !std::in_range<std::int64_t>(value.get<std::uint64_t>()))
        Fail("the number is too large");
    if (IsInteger()) return value.get<std::int64_t>();
    // Below 2^53, about 9.007e15, a double holds every whole number exactly. So 3.0 reads as 3,
    // while 3.5 and 1e16 fail.
    constexpr double largestExact = 9e15;
    const double number = AsDouble();
    if (number != std::trunc(number) || std::abs(number) > largestExact) Fail("expected a whole number");
    return static_cast<std::int64_t>(number);
}

float Json::AsFloat() const {
    const double value = AsDouble();
    // The slack admits 3.4028235e+38, the shortest text of the largest float, which as a double
    // lies slightly above it.
    if (std::abs(value) > 1.000001 * std::numeric_limits<float>::max()) Fail("the number is too large");
    return static_cast<float>(value);
}

double Json::AsDouble() const {
    if (!IsNumber()) Fail("expected a number");
    return Access::Of(*this).get<double>();
}

std::string Json::AsString() const {
    if (!IsString()) Fail("expected a text");
    return Access::Of(*this).get<std::string>();
}

std::size_t Json::Size() const {
    return Access::Of(*this).is_structured() ? Access::Of(*this).size() : 0;
}

bool Json::Has(std::string_view key) const {
    return Access::Of(*this).contains(key);
}

// A missing member comes back without a document, so a later failure on it can name only "JSON".
// `At` fails on the object itself and so names the real place.
Json Json::operator[](std::string_view key) const {
    const Node& object = Access::Of(*this);
    const auto member = object.find(key);
    return member == object.end() ? Json() : Access::Within(*this, *member);
}

Json Json::At(std::string_view key) const {
    if (!Has(key)) Fail(fmt::format("\"{}\" is missing", key));
    return (*this)[key];
}

Json Json::At(std::size_t index) const {
    if (!IsArray() || index >= Size()) Fail(fmt::format("expected a list of at least {}", index + 1));
    return Access::Within(*this, Access::Of(*this)[index]);
}

std::vector<Json> Json::Elements() const {
    if (!IsArray() && !IsNull()) Fail("expected a list");
    std::vector<Json> elements;
    elements.reserve(Size());
    for (const Node& element : Access::Of(*this)) elements.push_back(Access::Within(*this, element));
    return elements;
}

std::vector<std::pair<std::string, Json>> Json::Members() const {
    if (!IsObject() && !IsNull()) Fail("expected an object");
    std::vector<std::pair<std::string, Json>> members;
    members.reserve(Size());
    for (const auto& item : Access::Of(*this).items())
        members.emplace_back(item.key(), Access::Within(*this, item.value()));
    return members;
}

Json& Json::Set(std::string_view key, const Json& value) {
    if (!IsObject() && !IsNull()) Fail("expected an object");
    // Copied before the edit, because `value` may be this very object or a part of it.
    Node copy = Access::Of(value);
    Access::Editable(*this)[std::string(key)] = std::move(copy);
    return *this;
}

Json& Json::Remove(std::string_view key) {
    // Checking first spares a shared document the copy when there is nothing to remove.
    if (Has(key)) Access::Editable(*this).erase(std::string(key));
    return *this;
}

Json& Json::Append(const Json& value) {
    if (!IsArray() && !IsNull()) Fail("expected a list");
    Node copy = Access::Of(value);
    Access::Editable(*this).push_back(std::move(copy));
    return *this;
}

Json Json::Substituted(const Json& values) const {
    if (values.Size() == 0) return *this;
    Json copy = *this;
    // `copy` still shares its document with this value, so `Editable` splits it off and the
    // original keeps its marks.
    Substitute(Access::Editable(copy), Access::Of(values));
    return copy;
}

Json Json::Merged(const Json& patch) const {
    // To the library a null patch means replacing everything with null; here it changes nothing.
    if (patch.IsNull()) return *this;
    Node merged = Access::Of(*this);
    merged.merge_patch(Access::Of(patch));
    // The patch becomes the origin, so errors in the merged value point to the patch's place, not
    // to the base.
    return Access::Root(std::move(merged), {}, patch);
}

std::string Json::Dump(int indent) const {
    // Broken UTF-8 is written as the replacement character; by default the library would throw.
    return Access::Of(*this).dump(indent, ' ', /*ensure_ascii=*/false, Node::error_handler_t::replace);
}

// Worked out only when asked, so that reading good data pays nothing for it.
std::string Json::Place() const {
    if (!document) return "JSON";
    std::string path;
    FindPath(document->root, node, path);
    // A derived document has no source of its own and asks its origin, which may ask its own in
    // turn.
    const std::string start = document->source.empty() ? document->origin.Place() : document->source;
    // The origin's place may already hold a path: "Game.json: /children/2" then takes "/Rigidbody"
    // directly, without a second colon.
    const bool hasPath = start.find(": /") != std::string::npos;
    return start + (path.empty() || hasPath ? "" : ": ") + path;
}

void Json::Fail(std::string_view problem) const {
    throw DataError(fmt::format("{}: {}", Place(), problem));
}

bool Json::operator==(const Json& other) const {
    return Access::Of(*this) == Access::Of(other);
}

}  // namespace Engine
