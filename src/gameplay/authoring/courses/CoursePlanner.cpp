/*
 * Runs a course's statements in order and leaves the outcome in a plan. PlanCourse picks the motif
 * to run and gives it to an Interpreter, where RunMotif opens a scope, Repeat and Run decide
 * whether and how often a statement runs, and Prepare turns its arguments into a Call. The call
 * goes to another motif, one level deeper, or to the layout, which writes to the plan by
 * reference. Expressions ask back through Lookup and NextRandom. The layout's Finish has to come
 * after the last statement.
 */
#include "gameplay/authoring/courses/CoursePlanner.h"

#include <algorithm>
#include <set>

#include "engine/core/Random.h"
#include "gameplay/authoring/courses/CourseCatalogue.h"
#include "gameplay/authoring/courses/CourseError.h"
#include "gameplay/authoring/courses/CourseLayout.h"
#include "gameplay/authoring/courses/Expression.h"

namespace Vessa::Courses {
namespace {

constexpr int deepestNesting = 32;
constexpr double mostRepeats = 200.0;
constexpr std::string_view standInMotif = "standIn";

/// These say whether and how often a statement runs, so they are read before its other arguments.
bool IsControl(const Argument& argument) {
    return argument.name == "times" || argument.name == "if";
}

/// Runs the statements of a course. It is the context of their expressions, seen from the motif that is running.
class Interpreter final : public Context {
public:
    Interpreter(const CourseCatalogue& catalogue, CoursePlan& plan)
        : catalogue(catalogue), layout(plan), random(plan.Seed()) {}

    void RunCourse(const Motif& course) {
        Call call{Arguments({}), {course.place.Text()}, 1.0f};
        RunMotif(course, call);
        try {
            layout.Finish(call.origin);
        } catch (const CourseError& error) {
            throw error.Within(course.place.Text());
        }
    }

private:
    struct Scope {
        Record variables;
        Origin origin;
        float side;
        CourseLayout::Mark start;
        /// The statements that called the motif, as errors name them, so that an item that fails to build names the
        /// line that gave it its values as well as its own.
        std::string via{};
    };

    // Only the innermost scope is searched, so a motif sees its own variables but not its
    // caller's. They come before 'side' and the layout's measures, so a parameter named width
    // hides the measured width. An empty result is no error: the parser then takes the name as a
    // word.
    std::optional<Value> Lookup(std::string_view name) const override {
        const Scope& scope = scopes.back();
        if (const Value* value = Find(scope.variables, name)) {
            return *value;
        }
        const auto number = name == "side" ? scope.side : layout.Measure(name, scope.side);
        return number ? std::optional(Value{*number}) : std::nullopt;
    }

    double NextRandom() override { return random.Value(); }

    void RunMotif(const Motif& motif, Call& call, std::string via = {}) {
        // The course's own scope counts too, so 32 motifs can be open inside it, and one more
        // throws.
        if (std::ssize(scopes) > deepestNesting) {
            throw CourseError("motifs use one another without end");
        }
        const CourseLayout::Mark start = layout.Here();
        // Pushed before the parameters are bound, so that a default is evaluated in the motif's
        // scope and can use the parameters before it. Prepare has already evaluated the given
        // arguments in the caller's scope.
        scopes.push_back({{}, call.origin, call.side, start, std::move(via)});
        for (const Argument& parameter : motif.parameters) {
            Bind(parameter, call.arguments);
        }
        call.arguments.ExpectNoMore();
        for (const Statement& statement : motif.body) {
            try {
                Repeat(statement);
            } catch (const CourseError& error) {
                throw error.Within(statement.place.Text() + ": " + std::string(statement.name));
            }
        }
        scopes.pop_back();
        layout.StretchFrom(start);
    }

    /// A parameter without a default is written as its bare name.
    void Bind(const Argument& parameter, Arguments& arguments) {
        if (parameter.name.empty()) {
            scopes.back().variables.push_back(
                {std::string(parameter.expression), arguments.Require(parameter.expression)});
            return;
        }
        arguments.Positional(parameter.name);
        auto given = arguments.Take(parameter.name);
        Value value = given ? *std::move(given) : Evaluate(parameter.expression, *this);
        scopes.back().variables.push_back({std::string(parameter.name), std::move(value)});
    }

    std::optional<double> Control(const Statement& statement, std::string_view name) {
        const auto found = std::find_if(statement.arguments.begin(), statement.arguments.end(),
                                        [&](const Argument& argument) { return argument.name == name; });
        return found == statement.arguments.end() ? std::nullopt
                                                  : std::optional(Evaluate(found->expression, *this).Number());
    }

    void Repeat(const Statement& statement) {
        // Read once, before 'i' exists, whereas Run reads 'if' anew in each round and can use 'i'
        // to skip some.
        const auto times = Control(statement, "times");
        if (!times) {
            Run(statement);
            return;
        }
        if (*times > mostRepeats) {
            throw CourseError("too many times");
        }
        const CourseLayout::Mark start = layout.Here();
        const auto counter = std::ssize(scopes.back().variables);
        // The count is cut to a whole number: 2.9 gives two rounds, with i at 0 and 1, and zero or
        // less gives none.
        for (int i = 0; i < static_cast<int>(*times); ++i) {
            scopes.back().variables.push_back({"i", {static_cast<double>(i)}});
            Run(statement);
            scopes.back().variables.erase(scopes.back().variables.begin() + counter);
        }
        layout.StretchFrom(start);
    }

    void Run(const Statement& statement) {
        if (Control(statement, "if") == 0.0) {
            return;
        }
        if (statement.name == "let") {
            for (const Argument& argument : statement.arguments) {
                Value value = Evaluate(argument.expression, *this);
                scopes.back().variables.push_back({std::string(argument.name), std::move(value)});
            }
            return;
        }
        Call call = Prepare(statement);
        // The word is remembered for the entire course, across motifs and rounds, and the first
        // statement to bring it runs. Prepare has evaluated the arguments by now, so a skipped
        // statement still uses up its random draws.
        if (const auto once = call.arguments.Take("once"); once && !done.insert(once->Word()).second) {
            return;
        }
        if (statement.name == "whole") {
            layout.StretchFrom(scopes.back().start);
        } else if (const Motif* motif = catalogue.FindMotif(statement.name)) {
            // Motifs are looked up before built-in statements, so without this check one would
            // silently replace the other.
            if (CourseLayout::IsBuiltIn(statement.name))
                throw CourseError("a motif has this built-in name at " + motif->place.Text());
            RunMotif(*motif, call, call.origin.place + ": " + std::string(statement.name));
        } else {
            layout.Run(statement.name, call);
        }
    }

    Call Prepare(const Statement& statement) {
        Record values;
        for (const Argument& argument : statement.arguments) {
            // Repeat and Run read these themselves. Evaluating them again could draw extra random
            // numbers, and passing them on would hand a motif arguments it has no parameters for.
            if (!IsControl(argument)) {
                values.push_back({std::string(argument.name), Evaluate(argument.expression, *this)});
            }
        }
        const Scope& scope = scopes.back();
        Call call{Arguments(std::move(values)), layout.Inherit(scope.origin), scope.side};
        // Inside a motif the place is a trail: a motif 'bend' called at P, with a statement at Q,
        // gives 'P: bend: Q', and deeper calls lengthen it.
        call.origin.place = scope.via.empty() ? statement.place.Text() : scope.via + ": " + statement.place.Text();
        // Two mirrors cancel: a mirrored statement with mirror at 1 keeps its side. One alone
        // flips it, so within a motif running at -1 it returns to 1.
        if (statement.mirrored != (call.arguments.Number("mirror", 0.0f) != 0.0f)) {
            call.side = -call.side;
        }
        if (const auto setup = call.arguments.TakeNumber("setup")) {
            if (*setup < 0.0f || *setup > static_cast<float>(LevelSetup::Setup_5)) {
                throw CourseError("setups go from 1 to 5");
            }
            call.origin.setup = *setup == 0.0f ? call.origin.setup : static_cast<LevelSetup>(*setup);
        }
        if (const auto tag = call.arguments.Take("tag")) {
            call.origin.tag = tag->Word();
        }
        return call;
    }

    const CourseCatalogue& catalogue;
    CourseLayout layout;
    Engine::RandomGenerator random;
    std::vector<Scope> scopes;
    std::set<std::string> done;
};

}  // namespace

CoursePlan PlanCourse(const CourseCatalogue& catalogue, std::string_view name) {
    const std::optional<Motif> written = catalogue.FindCourse(name);
    CoursePlan plan{.name = std::string(name), .isStandIn = !written};
    const Motif* course = written ? &*written : catalogue.FindMotif(standInMotif);
    if (!course) {
        throw CourseError("there is no course '" + plan.name + "'");
    }
    Interpreter(catalogue, plan).RunCourse(*course);
    if (!plan.ChoosesSetup()) {
        plan.line2.clear();
    }
    return plan;
}

}  // namespace Vessa::Courses
