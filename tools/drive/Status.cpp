/*
 * Keeps one table of named readers, prints them all as a JSON object, and checks or awaits a
 * comparison on one of them. Other files add their readers through AddStatusFields during static
 * initialisation. Values are not cached: a reader runs whenever its value is needed, so a wait
 * sees the game change.
 */
#include "Status.h"

#include <algorithm>
#include <compare>
#include <map>

#include "Commands.h"
#include "engine/scene/Scene.h"

namespace Drive {
namespace {

using namespace Engine;

// Built on first use, so files may register in any order of initialisation. The keys only view the
// names, which must outlive the map, as literals do.
auto& Known() {
    static std::map<std::string_view, Json (*)()> known;
    return known;
}

/// "field OP value". A list "equals" each name that it holds.
class Comparison {
public:
    // The words are read in the order that the members are declared, so that order must stay. An
    // unknown field fails here, a bad operator or number only in Holds().
    explicit Comparison(Arguments& arguments)
        : field(arguments.Word()), operation(arguments.Word()), wanted(arguments.Word()) {
        if (!Known().contains(field)) throw Failure(fmt::format("the status has no field \"{}\"", field));
    }

    [[nodiscard]] Json Actual() const { return Known().at(field)(); }
    [[nodiscard]] std::string Describe() const { return fmt::format("{} {} {}", field, operation, wanted); }
    [[nodiscard]] std::string DescribeActual() const { return fmt::format("{} is {}", field, Actual().Dump()); }

    // Unordered satisfies only !=, so text or a list that does not match fails every other
    // operator, while a match also passes <= and >=.
    [[nodiscard]] bool Holds() const {
        const std::partial_ordering order = Compare(Actual());
        if (operation == "==") return std::is_eq(order);
        if (operation == "!=") return std::is_neq(order);
        if (operation == "<") return std::is_lt(order);
        if (operation == "<=") return std::is_lteq(order);
        if (operation == ">") return std::is_gt(order);
        if (operation == ">=") return std::is_gteq(order);
        throw Failure(fmt::format("\"{}\" is no comparison", operation));
    }

private:
    [[nodiscard]] std::partial_ordering Compare(const Json& actual) const {
        // With 70 coins, "coins >= 50" compares 70.0 with 50.0 and gets greater, which holds.
        if (actual.IsNumber()) {
            const auto number = ParseNumber<double>(wanted);
            if (!number) throw Failure(fmt::format("\"{}\" is not a number", wanted));
            return actual.AsDouble() <=> *number;
        }
        const bool matches = actual.IsArray() ? std::ranges::count(actual.Elements(), Json(wanted)) > 0
                                              : (actual.IsString() ? actual.AsString() : actual.Dump()) == wanted;
        return matches ? std::partial_ordering::equivalent : std::partial_ordering::unordered;
    }

    std::string field;
    std::string operation;
    std::string wanted;
};

void Print(Driver&, Arguments&) {
    Json status = Json::Object();
    for (const auto& [name, read] : Known()) status.Set(name, read());
    fmt::print("{}\n", status.Dump());
    // Without the flush, a script reading through a pipe could wait on buffered output.
    std::fflush(stdout);
}

void Expect(Driver&, Arguments& arguments) {
    const Comparison comparison(arguments);
    if (!comparison.Holds()) throw Failure(comparison.DescribeActual());
}

void WaitFor(Driver& driver, Arguments& arguments) {
    const Comparison comparison(arguments);
    driver.WaitUntil([&] { return comparison.Holds(); }, arguments.NumberOr(Driver::usualPatience),
                     comparison.Describe());
}

const bool addedCommands = AddCommands({{"status", Print}, {"expect", Expect}, {"until", WaitFor}});

const bool addedFields = AddStatusFields({
    {"time", []() -> Json { return Time::UnscaledNow(); }},
    {"objects", []() -> Json { return Scene::ObjectCount(); }},
    {"errors", []() -> Json { return Log::ErrorCount(); }},
});

}  // namespace

bool AddStatusFields(std::initializer_list<StatusField> fields) {
    // emplace keeps an existing entry, so of two fields with one name the first registered stays.
    for (const StatusField& field : fields) Known().emplace(field.name, field.read);
    return true;
}

}  // namespace Drive
