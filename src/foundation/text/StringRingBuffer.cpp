/*
 * Keeps texts in a vector of fixed size, where the next slot and the count are enough to find each
 * one.
 */
#include "foundation/text/StringRingBuffer.h"

#include <algorithm>

void StringRingBuffer::Push(std::string value) {
    buffer.at(index) = std::move(value);
    index = (index + 1) % buffer.size();
    count = std::min(count + 1, buffer.size());
}

std::string StringRingBuffer::ToJoinedString(std::string_view separator, bool reverse) const {
    constexpr std::size_t usualLength = 32;
    std::string text;
    text.reserve(usualLength * count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t age = reverse ? i + 1 : count - i;
        if (i > 0) text += separator;
        // Steps back from the next slot, adding the size first so that the unsigned difference
        // cannot wrap: size 4, index 1 and age 2 give slot 3.
        text += buffer[(index + buffer.size() - age) % buffer.size()];
    }
    return text;
}
