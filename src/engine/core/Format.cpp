/*
 * Cuts up and reads text as views into the caller's characters. Pieces and trimmed text copy
 * nothing, so they last only as long as the text behind them.
 */
#include "engine/core/Format.h"

#include <charconv>

namespace Engine {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // `std::from_chars` takes a minus sign but no plus, so the plus is dropped first.
    if (text.starts_with('+')) text.remove_prefix(1);
    Number number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // "12px" stops at the p and an empty text is an error, so both give nothing.
    if (error != std::errc{} || stop != end) return std::nullopt;
    return number;
}

// The template's body is in this file, so another number type links only once it has a line here.
template std::optional<int> ParseNumber(std::string_view);
template std::optional<long> ParseNumber(std::string_view);
template std::optional<float> ParseNumber(std::string_view);
template std::optional<double> ParseNumber(std::string_view);

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace Engine
