/*
 * Turns the text of an expression into a value in one pass from left to right. Evaluate makes a
 * Parser, which goes down from Choice through Binary to Unary and on to literals, names, calls and
 * brackets, whose contents start again at Choice. Each step takes what it has read off the front
 * of the shared 'rest', so the order of the calls must follow the order of the text. Text that
 * does not fit ends in a CourseError.
 */
#include "gameplay/authoring/courses/Expression.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <functional>
#include <numbers>

#include "engine/core/Format.h"
#include "gameplay/authoring/courses/CourseError.h"

namespace Vessa::Courses {
namespace {

constexpr double radiansPerDegree = std::numbers::pi / 180.0;

// A higher precedence binds tighter. Both operands are evaluated before apply runs, so && and ||
// do not stop early.
struct Operator {
    std::string_view symbol;
    int precedence;
    Value (*apply)(const Value&, const Value&);
};

template <class Operation>
Value OnNumbers(const Value& a, const Value& b) {
    return {Operation{}(a.Number(), b.Number())};
}

// A word on the left is unequal to a non-word before Number is asked of it. The ordering operators
// have no tolerance, so 8.00005 == 8 and 8.00005 > 8 both hold.
bool Same(const Value& a, const Value& b) {
    if (const auto* word = std::get_if<std::string>(&b.content)) {
        return a.IsWord(*word);
    }
    // Widths and angles pass through single precision on their way back into an expression.
    return !std::holds_alternative<std::string>(a.content) && std::abs(a.Number() - b.Number()) < 1e-4;
}

// Where one symbol begins another, the longer comes first.
constexpr std::array operators{
    Operator{"||", 1, OnNumbers<std::logical_or<>>},
    Operator{"&&", 2, OnNumbers<std::logical_and<>>},
    Operator{"==", 3, [](const Value& a, const Value& b) { return Value{Same(a, b)}; }},
    Operator{"!=", 3, [](const Value& a, const Value& b) { return Value{!Same(a, b)}; }},
    Operator{"<=", 3, OnNumbers<std::less_equal<>>},
    Operator{">=", 3, OnNumbers<std::greater_equal<>>},
    Operator{"<", 3, OnNumbers<std::less<>>},
    Operator{">", 3, OnNumbers<std::greater<>>},
    Operator{"+", 4, OnNumbers<std::plus<>>},
    Operator{"-", 4, OnNumbers<std::minus<>>},
    Operator{"*", 5, OnNumbers<std::multiplies<>>},
    Operator{"/", 5, OnNumbers<std::divides<>>},
    Operator{"%", 5, [](const Value& a, const Value& b) { return Value{std::fmod(a.Number(), b.Number())}; }},
};

using Numbers = std::array<double, 3>;

// Call fills the first 'arity' numbers and leaves the others zero. Numbers has room for three, so
// a function of more values needs a larger array first.
struct Function {
    std::string_view name;
    size_t arity;
    double (*apply)(Numbers);
};

// Angles are in degrees, so sin(90) is 1. The sign of 0 is 1, not 0.
constexpr std::array functions{
    Function{"abs", 1, [](Numbers x) { return std::abs(x[0]); }},
    Function{"sign", 1, [](Numbers x) { return x[0] < 0.0 ? -1.0 : 1.0; }},
    Function{"floor", 1, [](Numbers x) { return std::floor(x[0]); }},
    Function{"round", 1, [](Numbers x) { return std::round(x[0]); }},
    Function{"sqrt", 1, [](Numbers x) { return std::sqrt(x[0]); }},
    Function{"sin", 1, [](Numbers x) { return std::sin(x[0] * radiansPerDegree); }},
    Function{"cos", 1, [](Numbers x) { return std::cos(x[0] * radiansPerDegree); }},
    Function{"min", 2, [](Numbers x) { return std::min(x[0], x[1]); }},
    Function{"max", 2, [](Numbers x) { return std::max(x[0], x[1]); }},
    Function{"lerp", 3, [](Numbers x) { return std::lerp(x[0], x[1], x[2]); }},
};

/// Evaluates while it parses, by recursive descent.
class Parser {
public:
    Parser(std::string_view text, Context& context) : whole(text), rest(text), context(context) {}

    Value Whole() {
        Value value = Choice();
        if (Peek() != '\0') {
            Fail();
        }
        return value;
    }

private:
    // Both branches are evaluated, so random draws in either one count. With x at 0, x == 0 ? 0 :
    // 1 / x still gives 0, because the infinite value is dropped before Evaluate checks the
    // result.
    Value Choice() {
        Value condition = Binary(0);
        if (!Take("?")) {
            return condition;
        }
        Value ifTrue = Choice();
        Expect(":");
        Value ifFalse = Choice();
        return condition.Number() != 0.0 ? std::move(ifTrue) : std::move(ifFalse);
    }

    // Takes in the operators that bind tighter than 'above' and leaves others to the caller. Equal
    // ones group from the left: in 10 - 4 - 3 the inner call, with 'above' at 4, reads the 4 and
    // stops at the second minus, so 6 - 3 gives 3. In 2 + 3 * 4 it goes on past the star, and 2 +
    // 12 gives 14.
    Value Binary(int above) {
        Value left = Unary();
        while (Peek() != '\0') {
            const auto* next = std::find_if(operators.begin(), operators.end(), [&](const Operator& candidate) {
                return rest.starts_with(candidate.symbol);
            });
            if (next == operators.end() || next->precedence <= above) {
                break;
            }
            Expect(next->symbol);
            left = next->apply(left, Binary(next->precedence));
        }
        return left;
    }

    Value Unary() {
        if (Take("-")) {
            return {0.0 - Unary().Number()};
        }
        if (Take("!")) {
            return {Unary().Number() == 0.0};
        }
        if (Take("(")) {
            List list = ListUntil(")");
            // (3) is plain 3, (1, 2) is a list and () an empty one, while [3] stays a list of one.
            return list.size() == 1 ? std::move(list.front()) : Value{std::move(list)};
        }
        if (Take("[")) {
            return {ListUntil("]")};
        }
        if (Take("{")) {
            return {RecordUntil("}")};
        }
        if (Take("\"")) {
            std::string text(TakeWhile([](char c) { return c != '"'; }));
            Expect("\"");
            return {std::move(text)};
        }
        return std::isdigit(static_cast<unsigned char>(Peek())) || Peek() == '.' ? Literal() : Named();
    }

    Value Literal() {
        double number = 0.0;
        const auto [end, error] = std::from_chars(rest.begin(), rest.end(), number);
        if (error != std::errc{}) {
            Fail();
        }
        rest = {end, rest.end()};
        return {number};
    }

    Value Named() {
        const std::string_view name = Name();
        if (Take("(")) {
            return Call(name, ListUntil(")"));
        }
        if (name == "true" || name == "false") {
            return {name == "true"};
        }
        // A name the context does not know becomes a word, so a misspelt variable raises no error
        // here. The names true and false are tested first, so no variable can replace them.
        return context.Lookup(name).value_or(Value{std::string(name)});
    }

    Value Call(std::string_view name, const List& arguments) {
        // The index is rounded, loses its sign and wraps round: pick(4, a, b, c) takes 4 % 3 = 1,
        // which counted from 0 is b.
        if (name == "pick" && arguments.size() > 1) {
            return arguments[1 + static_cast<size_t>(std::abs(std::lround(arguments[0].Number()))) %
                                     (arguments.size() - 1)];
        }
        if (name == "rand" && arguments.size() == 2) {
            return {std::lerp(arguments[0].Number(), arguments[1].Number(), context.NextRandom())};
        }
        for (const Function& function : functions) {
            if (function.name == name && function.arity == arguments.size()) {
                Numbers numbers{};
                std::transform(arguments.begin(), arguments.end(), numbers.begin(), std::mem_fn(&Value::Number));
                return {function.apply(numbers)};
            }
        }
        throw CourseError(fmt::format("there is no function '{}' of {} values", name, arguments.size()));
    }

    List ListUntil(std::string_view closer) {
        List list;
        // Commas may be left out, but an operator then joins its neighbours: [1 2] has two values,
        // [1 -2] only the value -1. If the closer is missing, Choice fails at the end of the text,
        // which ends the loop.
        while (!Take(closer)) {
            list.push_back(Choice());
            Take(",");
        }
        return list;
    }

    Record RecordUntil(std::string_view closer) {
        Record record;
        while (!Take(closer)) {
            std::string name(Name());
            Expect("=");
            record.push_back({std::move(name), Choice()});
            Take(",");
        }
        return record;
    }

    std::string_view Name() {
        Peek();
        const auto name = TakeWhile([](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
        if (name.empty()) {
            Fail();
        }
        return name;
    }

    std::string_view TakeWhile(bool (*accepts)(char)) {
        const std::string_view taken(rest.begin(), std::find_if_not(rest.begin(), rest.end(), accepts));
        rest.remove_prefix(taken.size());
        return taken;
    }

    // Skips the space character only, so a tab or line break outside quotes cannot be read. A null
    // character stands for the end of the text.
    char Peek() {
        TakeWhile([](char c) { return c == ' '; });
        return rest.empty() ? '\0' : rest.front();
    }

    bool Take(std::string_view symbol) {
        const bool found = Peek() != '\0' && rest.starts_with(symbol);
        rest.remove_prefix(found ? symbol.size() : 0);
        return found;
    }

    void Expect(std::string_view symbol) {
        if (!Take(symbol)) {
            Fail();
        }
    }

    [[noreturn]] void Fail() const {
        throw CourseError(rest.empty() ? fmt::format("'{}' ends too soon", whole)
                                       : fmt::format("cannot read '{}' from '{}' on", whole, rest));
    }

    std::string_view whole;
    std::string_view rest;
    Context& context;
};

}  // namespace

Value Evaluate(std::string_view text, Context& context) {
    Value value = Parser(text, context).Whole();
    // The check is on the final value, not on the steps: min(1 / 0, 3) gives 3, while sqrt(-1)
    // throws.
    if (const auto* number = std::get_if<double>(&value.content); number && !std::isfinite(*number)) {
        throw CourseError(fmt::format("'{}' has no finite value", text));
    }
    return value;
}

}  // namespace Vessa::Courses
